#pragma once

#include "Common/Metadata/CMetadataItem.h"

#include <list>
#include <span>
#include <string_view>
#include <vector>

/// Owns a chain of the host's nodes and what they point to. Moving it leaves every address as it is.
template <class Node>
class NodeChain {
public:
    NodeChain() = default;
    NodeChain(NodeChain&&) noexcept = default;

    [[nodiscard]] const Node* Head() const { return m_links.empty() ? nullptr : &m_links.front().node; }

protected:
    struct Link {
        Node node = {};
        std::vector<std::uint8_t> bytes = {};
        std::vector<const char*> strings = {};
    };

    void Attach(Link link)
    {
        Link* last = m_links.empty() ? nullptr : &m_links.back();
        m_links.push_back(std::move(link));
        if (last)
            last->node.next = &m_links.back().node;
    }

private:
    std::list<Link> m_links;
};

class ExifChain : public NodeChain<MD_ExifEntry> {
public:
    /// An entry whose values take at most four bytes.
    void Append(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value);

    /// A larger entry, with exactly the bytes that its type and count call for.
    void Append(std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                std::span<const std::uint8_t> value);
};

class IptcChain : public NodeChain<MD_IptcRecord> {
public:
    void Append(std::uint32_t tag, const std::vector<std::string_view>& strings);
};

template <class Chain, const MD_Guid& Kind>
class CChainMetadataItem final : public CMetadataItem {
public:
    static constexpr MD_Guid kKind = Kind;

    explicit CChainMetadataItem(Chain chain) : CMetadataItem(Kind), m_chain(std::move(chain)) {}

    const void* GetData() const override { return m_chain.Head(); }

private:
    Chain m_chain;
};

using CExifMetadataItem = CChainMetadataItem<ExifChain, MD_KIND_EXIF>;
using CIptcMetadataItem = CChainMetadataItem<IptcChain, MD_KIND_IPTC>;
using CKrtMetadataItem = CChainMetadataItem<IptcChain, MD_KIND_KRT>;
