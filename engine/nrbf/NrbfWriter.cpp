/*
 * Writes a single object in one call: it derives the member types from the values, builds a
 * NrbfClassLayout for them and uses it once, so nothing is kept for the next record.
 */
#include "engine/nrbf/NrbfWriter.h"

namespace Engine::Nrbf {

void NrbfWriter::WriteClass(std::vector<std::uint8_t>& out, std::string_view libraryName,
                            std::string_view className, std::initializer_list<WriteMember> members) {
    std::vector<NrbfClassLayout::MemberType> types;
    std::vector<WriteValue> values;
    for (const WriteMember& member : members) {
        types.push_back({member.name, NrbfClassLayout::TypeOf(member.value)});
        values.push_back(member.value);
    }
    NrbfClassLayout(libraryName, className, types).Write(out, values);
}

}  // namespace Engine::Nrbf
