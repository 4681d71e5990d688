#pragma once

#include "server/RequestMessage.h"

namespace Quillmoor::Server {

// A plain synchronous request handler: the in-process transport and the HTTP binding share one.
// Implementations are safe to call from several threads.
class IRequestHandler {
public:
    virtual ~IRequestHandler() = default;
    virtual ResponseMessage Handle(const RequestMessage& request) = 0;
};

}  // namespace Quillmoor::Server
