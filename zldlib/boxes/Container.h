#pragma once

#include "zldlib/boxes/Box.h"

#include <vector>

namespace ZLDLib::Boxes {

/// Whether an `idat` keeps a copy of its payload, or only its place in the memory that is being read.
enum class ItemData { Copy, InPlace };

/// A sequence of boxes: the top level of a document, and a second base of the boxes that hold others.
class Container {
public:
    /// Makes an empty box of a type, or null for a type that does not belong here.
    using ChildFactory = std::function<BoxPtr(const std::string& type)>;

    /// Reading, searching and freeing all recurse, so containers nest no deeper than this.
    static constexpr int kMaxDepth = 32;

    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container() = default;

    void SetChildFactory(ChildFactory factory) { m_childFactory = std::move(factory); }
    [[nodiscard]] bool HasChildFactory() const { return m_childFactory != nullptr; }

    /// In stored order. A box that the factory did not know keeps its place as a null entry.
    [[nodiscard]] const std::vector<BoxPtr>& GetChildren() const { return m_children; }

    virtual void AddChild(BoxPtr child) { m_children.push_back(std::move(child)); }

    /// The first box of the type, depth first. Null when there is none, or when it is not a T.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> FindBox(std::string_view type = T::kType) const
    {
        return std::dynamic_pointer_cast<T>(FindFirst(type));
    }

    /// Replaces the children by the boxes up to the end of the stream.
    void ReadChildren(IO::InputStream& stream, ItemData itemData = ItemData::Copy);

    /// The bytes that WriteChildren writes. Null entries are left out of both.
    [[nodiscard]] std::uint64_t ChildrenSize() const;
    void WriteChildren(IO::OutputStream& stream) const;

protected:
    /// Counts a container that is about to be read as lying one level inside this one.
    void Enclose(Container& inner) const;

private:
    [[nodiscard]] BoxPtr FindFirst(std::string_view type) const;
    [[nodiscard]] BoxPtr ReadChild(IO::InputStream& stream, ItemData itemData) const;

    std::vector<BoxPtr> m_children;
    ChildFactory m_childFactory;
    int m_depth = 0;
};

} // namespace ZLDLib::Boxes
