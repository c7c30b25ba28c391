#pragma once

/// An int that a copy does not carry: the copy starts again from the initial value. A move carries it.
/// It lets the record that holds it keep the compiler's own copying.
template <int Initial>
class Uncopied {
public:
    Uncopied(int value = Initial) : m_value(value) {}
    Uncopied(const Uncopied& /*source*/) {}
    Uncopied(Uncopied&&) noexcept = default;
    Uncopied& operator=(const Uncopied& /*source*/) { return *this = Uncopied(); }
    Uncopied& operator=(Uncopied&&) noexcept = default;

    operator int() const { return m_value; }

private:
    int m_value = Initial;
};
