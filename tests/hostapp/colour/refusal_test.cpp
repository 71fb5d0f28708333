/*
 * Tests how convert and the colourServices callback refuse bad requests. A refusal must leave the
 * components untouched. When the block is long enough to hold them, the gamut flags must also be
 * cleared. valid() builds a request that would succeed, with both flags preset to 1 so that
 * clearing them can be seen. The callback tests change global state through installColourEngine,
 * and each one ends with no engine installed.
 */
#include "engine_fixture.h"

namespace {

using C = std::array<int16_t, 4>;
// Distinct values, so any overwrite of a component shows up.
constexpr C kIn{12, 34, 56, 78};

class Refusal : public EngineTest {
protected:
    // A request that would succeed, with gamut bytes set so a refusal must clear them.
    static BrColourServicesInfo valid() {
        BrColourServicesInfo info = request(BR_SPACE_RGB, BR_SPACE_LAB, kIn);
        info.gamutValid = 1;
        info.inGamut = 1;
        return info;
    }
};

TEST_F(Refusal, MalformedOrUnknownRequestsKeepTheComponents) {
    struct Case {
        const char* what;
        void (*spoil)(BrColourServicesInfo&);
    };
    // Sizes 35, 37 and 12 are refused, yet the flags are still cleared, unlike the sizes tried in
    // ShortBlockIsNotWrittenTo.
    const std::array<Case, 11> cases{{
        {"size 35", [](BrColourServicesInfo& i) { i.size = 35; }},
        {"size 37", [](BrColourServicesInfo& i) { i.size = 37; }},
        {"size 12", [](BrColourServicesInfo& i) { i.size = 12; }},
        {"selector 0", [](BrColourServicesInfo& i) { i.selector = 0; }},
        {"selector 2", [](BrColourServicesInfo& i) { i.selector = 2; }},
        {"source space 4", [](BrColourServicesInfo& i) { i.sourceSpace = 4; }},
        {"source space -1", [](BrColourServicesInfo& i) { i.sourceSpace = -1; }},
        {"source HVC", [](BrColourServicesInfo& i) { i.sourceSpace = 10; }},
        {"result space 4", [](BrColourServicesInfo& i) { i.resultSpace = 4; }},
        {"result web-safe request", [](BrColourServicesInfo& i) { i.resultSpace = 11; }},
        {"result space -32768", [](BrColourServicesInfo& i) { i.resultSpace = -32768; }},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrColourServicesInfo info = valid();
        c.spoil(info);
        EXPECT_EQ(engine->convert(&info), BR_ERR_BAD_PARAMETER);
        EXPECT_EQ(components(info), kIn);
        EXPECT_EQ(info.gamutValid, 0);
        EXPECT_EQ(info.inGamut, 0);
    }
}

TEST_F(Refusal, NullBlock) { EXPECT_EQ(engine->convert(nullptr), BR_ERR_BAD_PARAMETER); }

// A block that says it ends before the gamut bytes may really be that short.
TEST_F(Refusal, ShortBlockIsNotWrittenTo) {
    // For these sizes the engine must not write to the block at all, so gamutValid stays at the 1
    // set by valid().
    for (int32_t size : {8, 0, -36}) {
        SCOPED_TRACE(size);
        BrColourServicesInfo info = valid();
        info.size = size;
        EXPECT_EQ(engine->convert(&info), BR_ERR_BAD_PARAMETER);
        EXPECT_EQ(info.gamutValid, 1);
        EXPECT_EQ(components(info), kIn);
    }
}

TEST_F(Refusal, CallbackWithoutAnEngineRefuses) {
    // With no engine installed the callback may return any error, but it must still leave the
    // components and clear gamutValid.
    brhost::installColourEngine(nullptr);
    BrColourServicesInfo info = valid();
    EXPECT_NE(brhost::colourServices(&info), BR_NO_ERR);
    EXPECT_EQ(components(info), kIn);
    EXPECT_EQ(info.gamutValid, 0);
    EXPECT_NE(brhost::colourServices(nullptr), BR_NO_ERR);
}

TEST_F(Refusal, CallbackUsesTheInstalledEngine) {
    brhost::installColourEngine(engine);
    BrColourServicesInfo info = request(BR_SPACE_RGB, BR_SPACE_LAB, {255, 255, 255, 0});
    EXPECT_EQ(brhost::colourServices(&info), BR_NO_ERR);
    // White RGB 255,255,255 comes back as L 255 with neutral a and b, both 128.
    EXPECT_EQ(components(info), (C{255, 128, 128, 0}));
    BrColourServicesInfo bad = valid();
    bad.selector = 7;
    EXPECT_EQ(brhost::colourServices(&bad), BR_ERR_BAD_PARAMETER);
    EXPECT_EQ(components(bad), kIn);
    // Uninstalls the engine, because the suite teardown deletes it and later tests must not reach
    // it through the callback.
    brhost::installColourEngine(nullptr);
}

} // namespace
