#pragma once

namespace Platform::Di {

// The set-up method the container calls on an object it builds or is asked to inject (scene scripts that
// the engine creates). Declare it after the method:
//   void Setup(std::shared_ptr<SignalBus> bus, Lazy<IBoard> board, Platform::Di::Container& container);
//   using InjectMethod = Platform::Di::InjectMethod<&AreaGenerator::Setup>;
// Parameter types say what to inject (std::shared_ptr<T>, Lazy<T>, std::vector<std::shared_ptr<T>>,
// Container&). List the dependencies explicitly when a parameter is optional or named:
//   using InjectMethod = Platform::Di::InjectMethod<&AreaGenerator::Setup, Optional<SignalBus>, IBoard>;
template <auto Method, class... Deps>
struct InjectMethod {};

}  // namespace Platform::Di
