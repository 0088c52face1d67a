#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace wm {

struct SaveData;

/// Turns a record into the bytes of a save file and back.
class RecordSerializer {
public:
    std::string Serialize(const SaveData& record) const;

    /// Members that the stream lacks keep their defaults and unknown ones are skipped; histories are padded or cut to
    /// their length. Throws DamagedStream for anything that is not a record.
    std::unique_ptr<SaveData> Deserialize(std::string_view bytes) const;
};

}  // namespace wm
