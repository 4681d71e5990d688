#include "Quillmoor/Transaction/TransactionInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Transaction/TransactionController.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"

namespace Tarnwick::Quillmoor::Transaction {

void TransactionInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<TransactionController>().AsSingle();
    container.BindInterfacesTo<TransactionEventFactory>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Transaction
