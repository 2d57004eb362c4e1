/*
 * Tests reading and writing of level documents and the cache that serves loaded levels by number.
 * Levels are built in memory, written as text or files and parsed back, and fixture documents are
 * read through the resource root. Two guard objects replace shared state, the log sink and the
 * resource root, and put it back at the end of their scope, so one test does not affect the next.
 */
#include "levels/XMLLevel.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "levels/Fixtures.h"
#include "levels/LevelDataController.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace hexpop {
namespace {

using testing::fixture;
using testing::TempFolder;

struct LogCapture {
    std::vector<std::string> lines;
    log::Sink previous;
    LogCapture() {
        // The sink holds a pointer to this object, so the capture must stay in place and the
        // destructor must put the old sink back before the object is gone.
        previous = log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { log::setSink(std::move(previous)); }
};

struct ResourceRoot {
    // Member initialisers run before the constructor body, so the old root is saved before it is
    // replaced.
    std::filesystem::path previous = Resources::shared().root();
    explicit ResourceRoot(std::filesystem::path root) { Resources::shared().setRoot(std::move(root)); }
    ~ResourceRoot() { Resources::shared().setRoot(previous); }
};

XMLLevel sampleLevel() {
    XMLLevel level;
    level.Rows = 12;
    level.Columns = 11;
    level.TotalBalls = 30;
    level.RatingScores = std::vector<int>{1500, 3000, 4500, 6000};
    // The values are chosen to be awkward: (11, 10) lies beyond the end of an odd row and the last
    // tile is an empty mark. Writing and reading must keep both, since neither step judges the
    // grid.
    level.Tiles = {{13, 2, 0, 4}, {35, 5, 1, 9}, {45, 0, 11, 10}, {-1, 0, 2, 3}};
    return level;
}

TEST(XMLLevel, StartsEmptyWithNoRatingScores) {
    XMLLevel level;
    EXPECT_EQ(level.Rows, 0);
    EXPECT_EQ(level.Columns, 0);
    EXPECT_EQ(level.TotalBalls, 0);
    EXPECT_FALSE(level.RatingScores.has_value());
    EXPECT_TRUE(level.Tiles.empty());
    level.Add(XMLTile{13, 1, 0, 0});
    // Add leaves Tiles as it was, so code that fills a level has to write to Tiles itself.
    EXPECT_TRUE(level.Tiles.empty());
}

TEST(XMLLevel, WritesDeclarationNamespacesAndElementsInFieldOrder) {
    std::string text = sampleLevel().ToXml();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << text;

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "Level");
    EXPECT_STREQ(root.attribute("xmlns:xsd").value(), "http://www.w3.org/2001/XMLSchema");
    EXPECT_STREQ(root.attribute("xmlns:xsi").value(), "http://www.w3.org/2001/XMLSchema-instance");
    std::vector<std::string> order;
    for (pugi::xml_node child : root.children())
        order.emplace_back(child.name());
    EXPECT_EQ(order, (std::vector<std::string>{"Rows", "Columns", "TotalBalls", "RatingScores", "Tiles"}));
    std::vector<std::string> tileOrder;
    for (pugi::xml_node child : root.child("Tiles").first_child().children())
        tileOrder.emplace_back(child.name());
    EXPECT_EQ(tileOrder, (std::vector<std::string>{"ID", "Color", "X", "Y"}));
    // The list and its entries share one element name, so the entries have to be counted inside
    // the outer element.
    EXPECT_EQ(std::distance(root.child("RatingScores").children("RatingScores").begin(),
                            root.child("RatingScores").children("RatingScores").end()),
              4);
}

TEST(XMLLevel, SaveThenLoadReproducesEveryField) {
    TempFolder folder;
    XMLLevel level = sampleLevel();
    std::filesystem::path file = folder.path() / "Level7.xml";
    ASSERT_TRUE(level.Save(file));
    // Load returns an optional, and an empty one is unequal to any level, so a failed load fails
    // here as well.
    EXPECT_EQ(XMLLevel::Load(file), level);

    XMLLevel noScores;
    noScores.Rows = 3;
    ASSERT_TRUE(noScores.Save(file));  // truncates the longer document
    // Absent scores must come back absent and not as an empty list.
    EXPECT_EQ(XMLLevel::Load(file), noScores);
}

TEST(XMLLevel, ReadsAShippedDocumentAndKeepsStoredKinds) {
    ResourceRoot root(fixture(""));
    std::optional<XMLLevel> level = XMLLevel::LoadFromResources("Levels/Level57");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Rows, 4);
    EXPECT_EQ(level->Columns, 11);
    EXPECT_EQ(level->TotalBalls, 25);
    EXPECT_EQ(level->RatingScores, (std::vector<int>{1000, 2000, 3000}));
    ASSERT_EQ(level->Tiles.size(), 3u);
    EXPECT_EQ(level->Tiles[0], (XMLTile{13, 2, 0, 4}));
    EXPECT_EQ(level->Tiles[1].ID, 35);  // only the board reports it as the plain plus kind
    // A tile with kind 0 and colour 0 is a real entry and must not be taken for an empty one.
    EXPECT_EQ(level->Tiles[2], (XMLTile{0, 0, 3, 0}));
}

TEST(XMLLevel, MissingElementsKeepCreationValuesAndUnknownOnesAreIgnored) {
    auto level = XMLLevel::Parse(
        "<Level><Columns> 12 </Columns><Theme>dark</Theme><Tiles/><Tile><ID>3</ID></Tile></Level>", "t");
    // Spaces around a number are accepted, and the Tile outside the Tiles element is ignored like
    // any unknown element.
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Rows, 0);
    EXPECT_EQ(level->Columns, 12);
    EXPECT_FALSE(level->RatingScores.has_value());
    EXPECT_TRUE(level->Tiles.empty());

    auto emptyScores =
        XMLLevel::Parse("<Level><RatingScores/><Tiles><Tile><X>2</X></Tile></Tiles></Level>", "t");
    ASSERT_TRUE(emptyScores);
    // An empty element gives an empty list, which is different from no list at all. In the tile,
    // the fields that are not given stay 0.
    EXPECT_EQ(emptyScores->RatingScores, std::vector<int>{});
    EXPECT_EQ(emptyScores->Tiles, (std::vector<XMLTile>{{0, 0, 2, 0}}));
}

TEST(XMLLevel, UnusableDocumentsYieldNothing) {
    struct Case {
        const char* text;
        bool logs;
    };
    // A document with another root element is turned down quietly, while damaged or ambiguous ones
    // also leave a log line. 2147483648 is one more than a 32-bit int can hold, so it must be
    // refused and not wrapped.
    const Case cases[] = {
        {"<Pattern><Rows>3</Rows></Pattern>", false},
        {"<Level><Rows>3</Rows>", true},
        {"<Level><Rows>three</Rows></Level>", true},
        {"<Level><Rows>2147483648</Rows></Level>", true},
        {"<Level><Tiles><Tile><ID>1.5</ID></Tile></Tiles></Level>", true},
        {"", true},
        // The loader takes no element the checker would not read: a second one spoils the document.
        {"<Level><Rows>3</Rows><Rows>5</Rows></Level>", true},
        {"<Level><Tiles/><Tiles><Tile><X>300</X></Tile></Tiles></Level>", true},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the log lines of one document from counting for the
        // next.
        LogCapture capture;
        EXPECT_FALSE(XMLLevel::Parse(c.text, "doc")) << c.text;
        EXPECT_EQ(!capture.lines.empty(), c.logs) << c.text;
    }
}

TEST(XMLLevel, MissingFilesAndResources) {
    TempFolder folder;
    ResourceRoot root(folder.path());
    LogCapture capture;
    EXPECT_FALSE(XMLLevel::LoadFromResources("Levels/Level9"));
    // A missing resource is a quiet miss, whereas a missing file given by path is logged below.
    EXPECT_TRUE(capture.lines.empty());

    std::string missing = (folder.path() / "Level9.xml").string();
    EXPECT_FALSE(XMLLevel::Load(missing));
    EXPECT_EQ(capture.lines, std::vector<std::string>{"File " + missing + " not found"});

    // Save does not create the parent folder and reports the failure by returning false.
    EXPECT_FALSE(sampleLevel().Save(folder.path() / "no-such-folder" / "Level9.xml"));
}

TEST(LevelDataController, CachesByLevelAndClampsLookUps) {
    ResourceRoot root(fixture(""));
    // The cache holds levels up to 57, so level 57 is its last entry and 58 is the first number
    // outside.
    LevelDataController small(57);
    EXPECT_EQ(LevelDataController().LevelLimit(), 300);
    EXPECT_FALSE(small.GetLevelData(57));
    small.LoadLevelData(57);
    small.LoadLevelData(58);  // outside the cache: ignored
    ASSERT_TRUE(small.GetLevelData(57));
    EXPECT_EQ(small.GetLevelData(57)->TotalBalls, 25);
    // A number above the limit gives the last level, while 0 gives nothing.
    EXPECT_EQ(small.GetLevelData(900), small.GetLevelData(57));
    EXPECT_FALSE(small.GetLevelData(0));
}

}  // namespace
}  // namespace hexpop
