/*
 * Checks the company record as a whole: its table of named fields, the shared current record, the
 * reset between companies, the numbered families and access by name. The families work on the
 * shared record behind Record(), so the tests that touch it assign an empty one at the end, while
 * the others use a local record.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/record/SaveDataFamilies.h"
#include "core/record/SaveDataFields.h"

namespace wm {
namespace {

TEST(SaveData, HasTheMembersThatSaveFilesRelyOn) {
    std::array<int, 6> countByType{};
    for (const SaveDataField& field : SaveDataFields()) ++countByType[field.member.index()];
    // The fields are counted by the variant index of their member pointer, so adding or removing a
    // field, or changing its type, alters one of these six numbers.
    EXPECT_EQ(countByType, (std::array{372, 65, 54, 13, 20, 10}));
    EXPECT_EQ(SaveDataFields().front().name, "isMainMenu");
    EXPECT_EQ(SaveDataFields().back().name, "starBaseIndex");
}

TEST(SaveData, AssigningNoRecordKeepsTheCurrentOne) {
    SaveData loaded;
    loaded.fans = 7;
    SaveData::current = &loaded;
    SaveData::current = nullptr;
    EXPECT_EQ(SaveData::current->fans, 7);
    Record() = {};
}

TEST(SaveData, TheNextCompanyLosesProgressAndKeepsTheHistory) {
    SaveData record;
    record.rent = 800'000;
    record.isGigaFactory = record.isHired7 = record.isSecretary4 = true;
    record.createdBikesIndex = 3;
    record.arrayPrice[2] = 4000;
    record.arrayUnsoldBikes[2] = 50;
    ResetForNextCompany(record);

    EXPECT_EQ(record.rent, 800'000);
    // isLevel2 is off in a fresh record, as the family test below shows, so the reset itself must
    // turn it on.
    EXPECT_TRUE(record.isSecretary4 && record.isHired1 && record.isLevel2 && record.isFrame0);
    EXPECT_FALSE(record.isGigaFactory || record.isHired7);
    EXPECT_EQ(record.employeesQualificationRating, 17);
    EXPECT_EQ(record.createdBikesIndex, 0);
    EXPECT_EQ(record.arrayPrice[2], 4000);
    EXPECT_EQ(record.arrayUnsoldBikes[2], 0);
    // The two names are cleared differently, the rocket's to an empty text and the company's to
    // null, and the record tells these apart.
    EXPECT_EQ(record.rocketCompanyName, NullableString(""));
    EXPECT_TRUE(record.savedCompanyName.IsNull());
}

TEST(SaveData, FamiliesReachMembersByTheNumberInTheirName) {
    Record() = {};
    family::isWheelPurchased[19] = true;
    // Number 8 of this family is the member isViaInProgress, whose name holds no number.
    family::isPartnerInProgress[8] = true;
    family::alpha[36] = 0.5f;
    family::isFrame.SetOnly(3);

    EXPECT_TRUE(Record().isWheelPurchased19 && Record().isViaInProgress && Record().isFrame3);
    EXPECT_EQ(Record().alpha36, 0.5f);
    EXPECT_EQ(family::isFrame.CountSet(), 1);
    EXPECT_EQ(family::isFrame.FirstSet(), 3);
    EXPECT_EQ(family::isLevel.LastSet(), -1);
    // This family has no member 0, and the index throws instead of reaching a neighbour.
    EXPECT_THROW(family::isWheelPurchased[0], std::out_of_range);
    Record() = {};
}

TEST(SaveData, MembersAreReadAndSetByName) {
    SaveData record;
    // Each row holds a name, the text given and the JSON read back. Quotes around nothing give an
    // empty name, while the bare word null gives none.
    const std::array<const char*, 3> accepted[] = {{"isLoan", "true", "true"}, {"year", "-3", "-3"},
        {"coinsCost", "1e6", "1000000.0"}, {"arrayRank[998]", "9", "9"}, {"arrayBikeName[0]", "A 1", "\"A 1\""},
        {"savedCompanyName", "\"\"", "\"\""}, {"savedCompanyName", "null", "null"}};
    for (const auto& [name, text, json] : accepted) {
        EXPECT_TRUE(SetMemberFromText(record, name, text)) << name;
        EXPECT_EQ(GetMemberAsJson(record, name), json);
    }

    const SaveData before = record;
    // 999 is one past the last slot of arrayRank, and an array without an index is refused too.
    const std::array<const char*, 2> refused[] = {{"nothing", "1"}, {"year", "1.5"}, {"year[0]", "1"}, {"fans", "inf"},
        {"arrayRank", "1"}, {"arrayRank[999]", "1"}, {"arrayRank[-1]", "1"}, {"arrayRank[", "1"}, {"isLoan", "2"}};
    for (const auto& [name, text] : refused) EXPECT_FALSE(SetMemberFromText(record, name, text)) << name;
    EXPECT_TRUE(record == before);

    EXPECT_EQ(FirstNonFiniteMember(record), std::nullopt);
    record.alpha12 = std::numeric_limits<float>::infinity();
    EXPECT_EQ(FirstNonFiniteMember(record), "alpha12");
}

}  // namespace
}  // namespace wm
