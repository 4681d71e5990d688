#pragma once

namespace Platform::Di {

// The contracts a class is bound under by BindInterfacesTo / BindInterfacesAndSelfTo:
//   using Interfaces = Platform::Di::Interfaces<IShopController, IShopAggregate>;
// IInitializable, IDisposable and ILateDisposable need not be listed: they are found from the bases.
template <class... Is>
struct Interfaces {};

}  // namespace Platform::Di
