// A callback parameter that neither owns nor allocates. Never keep one beyond the call that received it.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zk {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
        FunctionRef(F&& callable)
        : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* target, Args... args) {
              return static_cast<R>(
                  std::invoke(*static_cast<std::remove_reference_t<F>*>(target), std::forward<Args>(args)...));
          }) {}

    R operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    void* callable_;
    R (*call_)(void*, Args...);
};

}  // namespace zk
