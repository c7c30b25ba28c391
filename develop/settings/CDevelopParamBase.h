#pragma once

/// The base of every kind of develop adjustment. Each kind is a value: a new one holds its defaults, a copy
/// shares nothing with its source but bitmaps, and `IsEqual` compares two of one kind by that kind's own
/// rule.
///
/// A field that no operation interprets is only carried along, and is named `valueN` after its position.
struct CDevelopParamBase {
    static constexpr int kCurrentRevision = 9;

    bool enabled = false;
    int revision = kCurrentRevision;

    /// Restores the defaults, except for what the kind says that it keeps.
    virtual void Reset() = 0;

protected:
    CDevelopParamBase() = default;
    CDevelopParamBase(const CDevelopParamBase&) = default;
    CDevelopParamBase& operator=(const CDevelopParamBase&) = default;
    ~CDevelopParamBase() = default;

    /// Whether the enabled flags and the revisions agree.
    [[nodiscard]] bool HasSameState(const CDevelopParamBase& other) const
    {
        return enabled == other.enabled && revision == other.revision;
    }

    template <class Params>
    static void RestoreDefaults(Params& params)
    {
        // Copied rather than moved, so that emptied lists keep their storage.
        const Params defaults;
        params = defaults;
    }

    template <class Params>
    static void RestoreDefaultsButEnabled(Params& params)
    {
        const bool wasEnabled = params.enabled;
        RestoreDefaults(params);
        params.enabled = wasEnabled;
    }
};
