/*
 * Checks BrindelFindResource, the single lookup by resource type and id. Every id the plug-in or
 * host names must be found with a nonzero size, and the size pointer may be null. An unknown type,
 * an unknown id, or a known id under the wrong type must give null and a size of zero.
 */
#include "resources/ResourceLookup.h"

#include "resources/DialogTemplates.h"
#include "resources/PropertyList.h"

#include <gtest/gtest.h>

namespace {

struct Named {
    uint32_t type;
    int32_t id;
};

// Every resource the plug-in or the host asks for by id.
const Named kNamed[] = {
    {BR_RESOURCE_PIPL, 16000},    {BR_RESOURCE_DIALOG, 16001},  {BR_RESOURCE_DIALOG, 16002},
    {BR_RESOURCE_DIALOG, 16003},  {BR_RESOURCE_STRINGS, 16100}, {BR_RESOURCE_STRINGS, 16101},
    {BR_RESOURCE_STRINGS, 16200}, {BR_RESOURCE_STRINGS, 16206}, {BR_RESOURCE_STRINGS, 16300},
    {BR_RESOURCE_STRINGS, 16305}, {BR_RESOURCE_STRINGS, 16400},
};

TEST(ResourceLookup, FindsEveryNamedResourceWithItsSize) {
    for (const Named& n : kNamed) {
        SCOPED_TRACE(n.id);
        uint32_t size = 0;
        const void* found = BrindelFindResource(n.type, n.id, &size);
        ASSERT_NE(found, nullptr);
        EXPECT_GT(size, 0u);
        EXPECT_EQ(BrindelFindResource(n.type, n.id, nullptr), found) << "size is optional";
    }
    uint32_t size = 0;
    // The property list and the libraries dialog are compared with the objects themselves, with
    // size as the list's byte count and the struct size for a dialog.
    EXPECT_EQ(BrindelFindResource(BR_RESOURCE_PIPL, 16000, &size),
              resources::PropertyList().data());
    EXPECT_EQ(size, resources::PropertyList().size());
    EXPECT_EQ(BrindelFindResource(BR_RESOURCE_DIALOG, 16002, &size), &resources::LibrariesDialog());
    EXPECT_EQ(size, sizeof(BrDialogTemplate));
}

TEST(ResourceLookup, UnknownTypeOrIdAnswersNullAndSizeZero) {
    // 16001 is a dialog and 16000 the property list, so swapping their types must miss; BR_FOURCC
    // builds a type code the lookup does not know.
    const Named unknown[] = {
        {BR_RESOURCE_PIPL, 16001},
        {BR_RESOURCE_DIALOG, 16000},
        {BR_RESOURCE_DIALOG, -1},
        {BR_RESOURCE_STRINGS, 0},
        {BR_RESOURCE_BITMAP, 99},
        {BR_RESOURCE_BITMAP, 113},
        {BR_RESOURCE_CURSOR, 16101},
        {BR_FOURCC('I', 'C', 'O', 'N'), 16100},
        {0, 16000},
        {0xFFFFFFFFu, INT32_MIN},
    };
    for (const Named& n : unknown) {
        SCOPED_TRACE(n.id);
        // Preset to a nonzero value so the test sees the lookup write zero on failure.
        uint32_t size = 1234;
        EXPECT_EQ(BrindelFindResource(n.type, n.id, &size), nullptr);
        EXPECT_EQ(size, 0u);
        EXPECT_EQ(BrindelFindResource(n.type, n.id, nullptr), nullptr);
    }
}

} // namespace
