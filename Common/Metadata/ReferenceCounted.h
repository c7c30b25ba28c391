#pragma once

#include "Common/Metadata/MD_Metadata.h"

/// Implements the three lifetime functions that both metadata interfaces have.
template <class Interface>
class ReferenceCounted : public Interface {
public:
    ReferenceCounted(const ReferenceCounted&) = delete;
    ReferenceCounted& operator=(const ReferenceCounted&) = delete;

    void Release() final
    {
        if (--m_references == 0)
            Destroy(MD_DESTROY_FREE);
    }

    int AddRef() final { return ++m_references; }

    void Destroy(unsigned flags) final
    {
        if (flags & MD_DESTROY_FREE)
            delete this;
        else
            this->~ReferenceCounted();
    }

protected:
    ReferenceCounted() = default;
    /// Its slots come after the interface's, where the host does not look.
    virtual ~ReferenceCounted() = default;

private:
    int m_references = 1;
};
