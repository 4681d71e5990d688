#pragma once

// The configuration controller lives with the configuration download; this path stays for its early users.
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
