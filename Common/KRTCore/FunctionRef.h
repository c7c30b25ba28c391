#pragma once

#include <type_traits>
#include <utility>

namespace KRTCore {

template <class Signature>
class FunctionRef;

/// A borrowed function object, for parameters: it never allocates, and must not outlive what it refers to.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    FunctionRef() = default;

    template <class Function>
        requires std::is_class_v<Function> && std::is_invocable_r_v<Result, const Function&, Args...>
    FunctionRef(const Function& function)
        : m_function(&function), m_call([](const void* target, Args... args) -> Result {
              return (*static_cast<const Function*>(target))(std::forward<Args>(args)...);
          })
    {
    }

    explicit operator bool() const { return m_call != nullptr; }
    Result operator()(Args... args) const { return m_call(m_function, std::forward<Args>(args)...); }

private:
    const void* m_function = nullptr;
    Result (*m_call)(const void*, Args...) = nullptr;
};

} // namespace KRTCore
