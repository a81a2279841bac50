/*
 * Turns a serialized stream into a root ClassRecord in one forward pass. Parse checks the header
 * and then dispatches on each record's type byte; object records go to Object, which takes its
 * layout from LayoutOf or an earlier record and hands each member to MemberValue, which calls
 * Object again for nested objects. Strings, libraries, layouts and used ids collect in tables
 * these methods share. References are only noted during the pass and checked by Resolve at the end
 * record, when the tables are complete. The parser reports errors through Fail, which adds a byte
 * offset.
 */
#include "engine/nrbf/NrbfReader.h"

#include <bit>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/nrbf/NrbfError.h"

namespace Engine::Nrbf {

namespace {

// The underlying type is fixed, so any input byte can be cast to it; a value without a case, named
// here or not, ends in the switch's default.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

// The layout of a class as its first record gave it, reused by later ClassWithId records.
struct ClassLayout {
    std::string className;
    std::string libraryName;
    std::vector<Member> members;  // names and types; values empty
};

// A string member whose value is a reference to a string record, resolved at the end
// because the format allows the string to come later in the stream.
struct PendingReference {
    std::optional<std::size_t> member;  // in the root object
    BinaryType declared;
    std::int32_t id;
    std::size_t offset;
};

// Good for one Parse, since the results are moved out of it at the end. `_pos` never passes the
// size of `_bytes`, because each advance follows a check of the bytes left; the subtractions of
// the two rely on that.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    ClassRecord Parse() {
        if (Next() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            Fail("the stream does not start with a serialization header");
        }
        const std::int32_t rootId = Int32();
        Int32();  // header id
        const std::int32_t major = Int32();
        const std::int32_t minor = Int32();
        if (major != 1 || minor != 0)
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));

        // Only this id tells the root from the other objects; the root need not be the first
        // object in the stream.
        _rootId = rootId;
        for (;;) {
            const std::size_t start = _pos;
            const std::uint8_t type = Next();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    Library();
                    break;
                case RecordType::BinaryObjectString:
                    StringRecord();
                    break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                    Object(static_cast<RecordType>(type), 0);
                    break;
                case RecordType::MessageEnd:
                    if (!_root) Fail("the stream holds no root object", start);
                    // Must run before the root is moved out, because it writes resolved strings
                    // into the root's members.
                    Resolve();
                    _root->objects = std::move(_objects);
                    return std::move(*_root);
                default:
                    Unsupported(type, start);
            }
        }
    }

private:
    [[noreturn]] void Fail(const std::string& what, std::optional<std::size_t> at = std::nullopt) const {
        throw NrbfError("not a valid save record: " + what + " (at byte " +
                        std::to_string(at.value_or(_pos)) + ")");
    }
    [[noreturn]] void Unsupported(std::uint8_t type, std::size_t at) const {
        Fail("record type " + std::to_string(type) + " is not part of a save record", at);
    }

    void Need(std::size_t count) const {
        if (_bytes.size() - _pos < count) Fail("the stream ends inside a record");
    }
    std::uint8_t Next() {
        Need(1);
        return _bytes[_pos++];
    }
    template <typename Int>
    Int Little() {
        Need(sizeof(Int));
        std::make_unsigned_t<Int> bits = 0;
        for (std::size_t i = 0; i < sizeof(Int); ++i) {
            bits |= static_cast<std::make_unsigned_t<Int>>(
                static_cast<std::make_unsigned_t<Int>>(_bytes[_pos + i]) << (8 * i));
        }
        _pos += sizeof(Int);
        return static_cast<Int>(bits);
    }
    std::int32_t Int32() { return Little<std::int32_t>(); }

    // A length-prefixed string; its length is checked against what remains before the copy.
    std::string String() {
        const std::size_t start = _pos;
        std::uint32_t length = 0;
        for (int group = 0;; ++group) {
            // Five groups of seven bits cover 32 bits, so a sixth is refused before its byte is
            // read. The low group comes first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
            if (group == 5) Fail("a string length runs over five bytes", start);
            const std::uint8_t byte = Next();
            length |= static_cast<std::uint32_t>(byte & 0x7Fu) << (7 * group);
            if ((byte & 0x80u) == 0) break;
        }
        if (length > 0x7FFFFFFFu) Fail("a negative string length", start);
        if (length > _bytes.size() - _pos)
            Fail("a string length of " + std::to_string(length) + " points past the end of the stream",
                 start);
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
        _pos += length;
        return text;
    }
    // Accepts a count only if the bytes left could hold that many entries of `minimumBytesEach`,
    // which must not be 0. With 10 bytes left and 2 each, 5 passes and 6 is refused, before the
    // caller sizes a vector by it.
    std::int32_t Count(std::size_t minimumBytesEach) {
        const std::size_t start = _pos;
        const std::int32_t count = Int32();
        if (count < 0) Fail("a negative member count", start);
        if (static_cast<std::size_t>(count) > (_bytes.size() - _pos) / minimumBytesEach) {
            Fail("a member count of " + std::to_string(count) + " is larger than the stream", start);
        }
        return count;
    }
    // Strings and objects share one id space; libraries are kept apart in `_libraries`, so a
    // library may have the same number as an object.
    void DefineId(std::int32_t id, std::size_t at) {
        if (id == 0 || !_ids.emplace(id).second)
            Fail("object id " + std::to_string(id) + " is used twice or is 0", at);
    }

    void Library() {
        const std::size_t start = _pos;
        const std::int32_t id = Int32();
        std::string name = String();
        if (!_libraries.emplace(id, std::move(name)).second)
            Fail("library id " + std::to_string(id) + " is defined twice", start);
    }
    // A string with an id of its own (ids are never defined twice, so it is always a new entry).
    const std::string& StringRecord() {
        const std::size_t start = _pos;
        const std::int32_t id = Int32();
        DefineId(id, start);
        return _strings.emplace(id, String()).first->second;
    }

    // An object record, kept with its members (the root apart, every other one in `_objects`).
    // Returns the object's id.
    std::int32_t Object(RecordType type, int depth) {
        if (depth > _MAX_DEPTH) Fail("objects nested deeper than " + std::to_string(_MAX_DEPTH));
        const std::size_t start = _pos;
        const std::int32_t objectId = Int32();
        // Registered before the members are read, so a nested object cannot take the id of the one
        // that holds it.
        DefineId(objectId, start);
        const ClassLayout* layout = nullptr;
        if (type == RecordType::ClassWithId) {
            // This names the object whose record brought the layout. An object that itself reused
            // a layout is not entered in `_layouts` and cannot be named here.
            const std::int32_t metadataId = Int32();
            auto found = _layouts.find(metadataId);
            if (found == _layouts.end())
                Fail("a class reference to unknown class id " + std::to_string(metadataId), start);
            layout = &found->second;
        } else {
            // Entered before the members are read, so a nested object can already reuse this
            // layout by id.
            layout = &_layouts.emplace(objectId, LayoutOf(type == RecordType::ClassWithMembersAndTypes))
                          .first->second;
        }
        if (objectId != _rootId) {
            ClassRecord object{layout->className, layout->libraryName, layout->members, nullptr};
            for (auto& member : object.members) MemberValue(member, std::nullopt, depth);
            _objects->emplace(objectId, std::move(object));
            return objectId;
        }
        _root = ClassRecord{layout->className, layout->libraryName, layout->members, nullptr};
        // The index lets Resolve find the member again; only the root's members get one.
        for (std::size_t i = 0; i < _root->members.size(); ++i) MemberValue(_root->members[i], i, depth);
        return objectId;
    }

    // Reads the class part of a record in stream order: name, member count, all names, all type
    // bytes, then the extra information of the members that have any, and last the library id. The
    // loops cannot be merged, since each run covers all members before the next begins.
    // `hasLibrary` is false for system classes, whose records end without that id and leave
    // `libraryName` empty.
    ClassLayout LayoutOf(bool hasLibrary) {
        ClassLayout layout;
        layout.className = String();
        const std::int32_t count = Count(2);  // a name of at least one byte and a type byte
        layout.members.resize(static_cast<std::size_t>(count));
        for (auto& member : layout.members) member.name = String();
        for (auto& member : layout.members) {
            const std::uint8_t binaryType = Next();
            if (binaryType > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
                Fail("unknown member type " + std::to_string(binaryType), _pos - 1);
            }
            member.binaryType = static_cast<BinaryType>(binaryType);
        }
        for (auto& member : layout.members) {
            switch (member.binaryType) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    member.primitiveType = PrimitiveOf(Next());
                    break;
                case BinaryType::SystemClass:
                    // The declared class is read only to move past it; the class of the object the
                    // member holds is not compared with it.
                    String();
                    break;
                case BinaryType::Class:
                    String();
                    Int32();
                    break;
                default:
                    break;
            }
            // Set here, so a string member that turns out to be null still has the String type.
            if (member.binaryType == BinaryType::String) member.primitiveType = PrimitiveType::String;
        }
        if (hasLibrary) {
            const std::size_t start = _pos;
            auto found = _libraries.find(Int32());
            if (found == _libraries.end()) Fail("the class names a library that was not defined", start);
            layout.libraryName = found->second;
        }
        return layout;
    }

    // Accepts the codes that Primitive can read. 4 is not a code of the enum, and Null and String
    // (17 and 18) are refused because Primitive has no case for them.
    PrimitiveType PrimitiveOf(std::uint8_t code) {
        switch (code) {
            case 1:
            case 2:
            case 3:
            case 5:
            case 6:
            case 7:
            case 8:
            case 9:
            case 10:
            case 11:
            case 12:
            case 13:
            case 14:
            case 15:
            case 16:
                return static_cast<PrimitiveType>(code);
            default:
                Fail("unknown primitive type " + std::to_string(code), _pos - 1);
        }
    }

    // The casts pick the alternative of Value, so a Byte and a UInt64 end up in the same one and
    // only the member's `primitiveType` tells them apart.
    Value Primitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
                return Next() != 0;
            case PrimitiveType::Byte:
                return static_cast<std::uint64_t>(Next());
            case PrimitiveType::SByte:
                // Through int8_t first, so the sign is kept: 0xFF becomes -1, not 255.
                return static_cast<std::int64_t>(static_cast<std::int8_t>(Next()));
            case PrimitiveType::Int16:
                return static_cast<std::int64_t>(Little<std::int16_t>());
            case PrimitiveType::Int32:
                return static_cast<std::int64_t>(Little<std::int32_t>());
            case PrimitiveType::Int64:
                return Little<std::int64_t>();
            case PrimitiveType::UInt16:
                return static_cast<std::uint64_t>(Little<std::uint16_t>());
            case PrimitiveType::UInt32:
                return static_cast<std::uint64_t>(Little<std::uint32_t>());
            case PrimitiveType::UInt64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                return Little<std::uint64_t>();
            case PrimitiveType::Single:
                return static_cast<double>(std::bit_cast<float>(Little<std::uint32_t>()));
            case PrimitiveType::Double:
                return std::bit_cast<double>(Little<std::uint64_t>());
            case PrimitiveType::Decimal:
                return String();
            case PrimitiveType::Char:
                return Char();
            default:
                Fail("a member of primitive type " + std::to_string(static_cast<int>(type)));
        }
    }
    // A char is one UTF-8 encoded character.
    std::string Char() {
        const std::uint8_t lead = Next();
        // The lead byte gives the number of bytes that follow: 0x41 none, 0xC3 one, 0xE2 two.
        // After the first test the highest bound comes first, as those tests have only a lower
        // limit. 0x80 to 0xBF cannot start a character and yields 4, which is refused below.
        const std::size_t extra = lead < 0x80    ? 0
                                  : lead >= 0xF0 ? 3
                                  : lead >= 0xE0 ? 2
                                  : lead >= 0xC0 ? 1
                                                 : 4;
        if (extra > 3) Fail("a malformed character", _pos - 1);
        Need(extra);
        std::string text(1, static_cast<char>(lead));
        text.append(reinterpret_cast<const char*>(_bytes.data() + _pos), extra);
        _pos += extra;
        return text;
    }

    // `index` is the member's place in the root object, none in any other object.
    void MemberValue(Member& member, std::optional<std::size_t> index, int depth) {
        // Declared primitives are stored bare, so reading a record type here would take the first
        // byte of the value.
        if (member.binaryType == BinaryType::Primitive) {
            member.value = Primitive(member.primitiveType);
            return;
        }
        // Other members hold a record; libraries may be interleaved before it.
        for (;;) {
            const std::size_t start = _pos;
            const std::uint8_t type = Next();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    Library();
                    continue;
                case RecordType::ObjectNull:
                    member.value = std::monostate{};
                    return;
                case RecordType::BinaryObjectString:
                    RequireKind(member, true, start);
                    member.value = StringRecord();
                    return;
                case RecordType::MemberReference: {
                    const std::int32_t id = Int32();
                    // The target may not have been read yet, so the member holds the bare id for
                    // now and its declared kind is kept for the check in Resolve.
                    _pending.push_back({index, member.binaryType, id, start});
                    member.value = ObjectReference{id};
                    return;
                }
                case RecordType::MemberPrimitiveTyped:
                    RequireKind(member, false, start);
                    // The stream names the type here, and it replaces the Null the member had from
                    // its layout.
                    member.primitiveType = PrimitiveOf(Next());
                    member.value = Primitive(member.primitiveType);
                    return;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                    RequireKind(member, false, start);
                    member.value = ObjectReference{Object(static_cast<RecordType>(type), depth + 1)};
                    return;
                default:
                    Unsupported(type, start);
            }
        }
    }
    // What a member may hold: strings in string and object members, other values in object
    // and class members.
    void RequireKind(Member& member, bool text, std::size_t at) {
        // An object member takes anything. A string member refuses a typed value or an object, and
        // a class member refuses text. Nulls and references do not come through here; references
        // get the same check in Resolve.
        const bool allowed =
            member.binaryType == BinaryType::Object ||
            (text ? member.binaryType == BinaryType::String
                  : member.binaryType == BinaryType::Class || member.binaryType == BinaryType::SystemClass);
        if (!allowed) Fail("a member holds a value of another type than it declares", at);
        if (text) member.primitiveType = PrimitiveType::String;
    }

    // References may point forward, so they are checked once the whole stream is read.
    void Resolve() {
        // The id must belong to a string or an object, a string member must get a string, and text
        // may go only to a string or object member.
        for (const auto& pending : _pending) {
            auto text = _strings.find(pending.id);
            const bool isText = text != _strings.end();
            if (!isText && !_ids.contains(pending.id)) {
                Fail("a reference to unknown object id " + std::to_string(pending.id), pending.offset);
            }
            if (pending.declared == BinaryType::String && !isText)
                Fail("a string member refers to an object", pending.offset);
            if (isText && pending.declared != BinaryType::String && pending.declared != BinaryType::Object) {
                Fail("a member refers to a string but does not declare one", pending.offset);
            }
            // In the root the reference is replaced by the text itself; a string reference in any
            // other object is only checked and stays an id.
            if (pending.member && isText) {
                Member& member = _root->members[*pending.member];
                member.value = text->second;
                member.primitiveType = PrimitiveType::String;
            }
        }
    }

    // Object recurses once per level, so this bounds the stack it uses: depths 0 to 32 are read,
    // 33 is refused.
    static constexpr int _MAX_DEPTH = 32;

    std::span<const std::uint8_t> _bytes;
    std::size_t _pos = 0;
    std::map<std::int32_t, std::string> _libraries;
    std::map<std::int32_t, std::string> _strings;
    // By the id of the object whose record first gave the layout.
    std::map<std::int32_t, ClassLayout> _layouts;
    std::set<std::int32_t> _ids;
    std::vector<PendingReference> _pending;
    std::int32_t _rootId = 0;
    std::optional<ClassRecord> _root;
    // Filled through this pointer, then handed to the root as a pointer to const, so copies of the
    // root record share one map.
    std::shared_ptr<std::map<std::int32_t, ClassRecord>> _objects =
        std::make_shared<std::map<std::int32_t, ClassRecord>>();
};

}  // namespace

ClassRecord NrbfReader::ReadRoot(std::span<const std::uint8_t> bytes) {
    return Parser(bytes).Parse();
}

ClassRecord NrbfReader::ReadClass(std::span<const std::uint8_t> bytes, std::string_view className) {
    ClassRecord record = ReadRoot(bytes);
    // Compared after the whole stream is parsed, so a malformed stream is reported as such even
    // when it holds another class.
    if (record.className != className) {
        throw NrbfError("not a " + std::string(className) + " record: the file holds a " + record.className);
    }
    return record;
}

}  // namespace Engine::Nrbf
