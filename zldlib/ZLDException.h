#pragma once

#include "zldlib/ErrorCodes.h"

#include <stdexcept>
#include <string>

namespace ZLDLib {

/// Every failure that the library reports by throwing, apart from a lack of memory. The operation that it
/// leaves has no partial result. `what` is empty: the code says it all.
class ZLDException : public std::runtime_error {
public:
    [[nodiscard]] virtual std::string GetCodeName() const = 0;

protected:
    ZLDException() : std::runtime_error("") {}
};

template <class ErrorCodes>
class ZLDCodeException final : public ZLDException {
public:
    explicit ZLDCodeException(ErrorCodes code) : m_code(code) {}

    [[nodiscard]] ErrorCodes GetCode() const { return m_code; }
    [[nodiscard]] std::string GetCodeName() const override { return std::string(CodeName(m_code)); }

private:
    ErrorCodes m_code;
};

template <class ErrorCodes>
void Require(bool condition, ErrorCodes otherwise)
{
    if (!condition) [[unlikely]]
        throw ZLDCodeException(otherwise);
}

} // namespace ZLDLib
