#pragma once
// A record is a MessagePack array whose element i holds the member with key
// i. Each record class lists its members once, in key order, in a static
//     template <class Self, class V> static void VisitMembers(Self& self, V& v)
// that calls v(key, name, member) or v(key, name, member, FormatTag{}) for a
// member with a stored form of its own; the visitors below read and write
// both forms from that list.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/codec/CodecError.h"
#include "game/data/save/Format.h"

namespace LocalApplication::Save {

namespace detail {

template <class F, class... Tag>
struct MemberFormat {
    using type = Format<std::remove_const_t<F>>;
};
template <class F, class Tag>
struct MemberFormat<F, Tag> {
    using type = Tag;
};

struct CountVisitor {
    std::uint32_t count = 0;
    template <class F, class... Tag>
    void operator()(int, const char*, F&, Tag...) {
        ++count;
    }
};

struct WriteVisitor {
    engine::MsgPackWriter& w;
    template <class F, class... Tag>
    void operator()(int, const char*, const F& member, Tag...) {
        MemberFormat<F, Tag...>::type::Write(w, member);
    }
};

struct ReadVisitor {
    engine::MsgPackReader& r;
    std::uint32_t elements;
    std::uint32_t read = 0;
    template <class F, class... Tag>
    void operator()(int key, const char*, F& member, Tag...) {
        if (static_cast<std::uint32_t>(key) >= elements) return;
        MemberFormat<F, Tag...>::type::Read(r, member);
        ++read;
    }
};

struct ToJsonVisitor {
    Json& j;
    template <class F, class... Tag>
    void operator()(int, const char* name, const F& member, Tag...) {
        j[name] = MemberFormat<F, Tag...>::type::ToJson(member);
    }
};

struct FromJsonVisitor {
    const Json& j;
    std::set<std::string> used;
    template <class F, class... Tag>
    void operator()(int, const char* name, F& member, Tag...) {
        used.insert(name);
        if (auto it = j.find(name); it != j.end()) MemberFormat<F, Tag...>::type::FromJson(*it, member);
    }
};

}  // namespace detail

template <class T>
struct RecordFormat {
    static void Write(engine::MsgPackWriter& w, const T& record) {
        detail::CountVisitor count;
        T::VisitMembers(record, count);
        w.WriteArrayHeader(count.count);
        detail::WriteVisitor write{w};
        T::VisitMembers(record, write);
    }
    // Members beyond the array keep their zero value; elements beyond the
    // members are skipped.
    static std::shared_ptr<T> Read(engine::MsgPackReader& r) {
        if (r.TryReadNil()) return nullptr;
        auto nest = r.Nest();
        const auto elements = r.ReadArrayHeader();
        auto record = std::make_shared<T>();
        detail::ReadVisitor read{r, elements};
        T::VisitMembers(*record, read);
        for (auto i = read.read; i < elements; ++i) r.Skip();
        return record;
    }
    static void AppendJson(Json& j, const T& record) {
        detail::ToJsonVisitor visitor{j};
        T::VisitMembers(record, visitor);
    }
    // Members missing from the JSON keep their zero value; unknown names
    // are an error, so that a typo in a fixture does not go unseen.
    static std::shared_ptr<T> FromJson(const Json& j, std::initializer_list<const char*> ignored = {}) {
        if (!j.is_object()) throw engine::CodecError("JSON object expected for " + std::string(T::RecordName));
        auto record = std::make_shared<T>();
        detail::FromJsonVisitor visitor{j, {}};
        T::VisitMembers(*record, visitor);
        for (const char* name : ignored) visitor.used.insert(name);
        for (const auto& [name, _] : j.items())
            if (!visitor.used.contains(name))
                throw engine::CodecError("unknown member " + name + " of " + std::string(T::RecordName));
        return record;
    }
};

}  // namespace LocalApplication::Save
