/*
 * Checks the JSON tables in the asset folder against the pictures, the clips and the enums that
 * they refer to. One test flattens the tables and looks up the strings that have the shape of an
 * asset key; the other compares the rows of the sound tables with the members of their enums.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/service/ELocalization.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "rules/definition/SoundConfig.h"

namespace Main {
namespace {

/// Keys of pictures and clips are the only texts of the tables that look like "folder/name"; the paths of scene
/// objects begin with a capital.
bool IsAssetKey(const std::string& text) {
    // The slash is looked for first, so front() is never called on an empty text.
    return text.find('/') != std::string::npos && text.find_first_of(" :.") == std::string::npos &&
           std::islower(text.front());
}

template <class Config, class Type>
void ExpectARowForEachMember(const std::string& key) {
    std::vector<Type> rows;
    const auto config = AssetDecoder<Config>::Decode(key);
    for (const auto& row : config->soundItems) rows.push_back(row.soundType);
    // The lists are compared whole, so a missing, repeated or misplaced row fails.
    EXPECT_EQ(rows, EnumValues<Type>()) << key;
}

TEST(ConfigTablesTest, NoRowNamesAMissingPictureOrClip) {
    int keys = 0;
    for (const auto& file : std::filesystem::directory_iterator(AssetRoot() / "config")) {
        if (file.path().extension() != ".json" || file.path().stem() == "services") continue;
        for (const Json& value : ReadJsonFile(file).flatten()) {
            if (!value.is_string() || !IsAssetKey(value)) continue;
            const std::string key = value;
            ++keys;
            // A key may name either kind of asset, so the clip is tried only when there is no such
            // picture.
            if (!Sprite::TryFind(key)) EXPECT_NO_THROW(AudioClip::Find(key)) << key << " in " << file;
        }
    }
    // Without this the test would pass if no string were recognised as a key.
    EXPECT_GT(keys, 0);
}

TEST(ConfigTablesTest, SoundTablesListEveryMemberInOrder) {
    ExpectARowForEachMember<SoundConfig, ESoundType>("SoundConfig");
    for (const auto language : EnumValues<ELocalization>()) {
        ExpectARowForEachMember<WordSoundConfig, EWordSoundType>(fmt::format("WordSoundConfig_{}", language));
    }
}

}  // namespace
}  // namespace Main
