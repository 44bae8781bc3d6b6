/*
 * Checks that game data survives a trip through outside editors. An extractor unpacks a sample
 * game file, mogrify and sox rewrite the bitmaps and sounds it left, and the matching importer
 * must then rebuild the same game file. The last test gives the level picture to mogrify alone, as
 * nothing imports it again.
 */
#include "tests/support/checks.h"
#include "tests/support/sample_game.h"

namespace vornkit::test {
namespace {

void Edit(const GameFolder& folder, const Command& command) {
  const Outcome run = folder.Execute(command);
  EXPECT_EQ(run.status, 0) << command.front();
  EXPECT_EQ(run.errors, "") << command.front();
}

// Has the editors open everything in the folder and save it again.
void SaveAgain(const GameFolder& folder) {
  const Snapshot files = folder.Contents();
  Command mogrify = {"mogrify", "-compress", "none"};
  for (const auto& [name, data] : Matching(files, {"*.BMP"})) {
    mogrify.push_back(name);
  }
  // With no bitmap in the folder the last word is still "none", and mogrify would have nothing to
  // open.
  if (mogrify.back() != "none") {
    Edit(folder, mogrify);
    EXPECT_GT(U32At(folder.Read(mogrify.back()), 14), 40) << "the head should be the editor's own";
  }
  for (const auto& [name, data] : Matching(files, {"*.WAV"})) {
    // sox cannot write to the file it is reading, so the result goes to a second name and then
    // replaces the first.
    Edit(folder, {"sox", name, "edited.wav"});
    std::filesystem::rename(folder.path() / "edited.wav", folder.path() / name);
  }
}

std::vector<size_t> Extractors() {
  std::vector<size_t> rows;
  for (size_t row = 0; row < Jobs().size(); ++row) {
    if (ProgramOf(Jobs()[row]).ends_with("dump") && Jobs()[row].name != "cuedump") {
      rows.push_back(row);
    }
  }
  return rows;
}

class Editors : public testing::TestWithParam<size_t> {};

TEST_P(Editors, SaveWhatImportsAsTheSameGameData) {
  const Job extract = Jobs()[GetParam()];
  // Relies on the order of Jobs(): the importer stands directly before its extractor, so an
  // extractor must not be row 0.
  const Job import = Jobs()[GetParam() - 1];
  const GameFolder folder(SampleInputs(extract));
  const std::string game_file = import.writes.front();
  const Data game_data = folder.Read(game_file);

  Succeed(folder, ProgramOf(extract), extract.answers);
  SaveAgain(folder);
  // Without this, an importer that wrote nothing would still pass on the old file.
  folder.Remove(game_file);
  Succeed(folder, ProgramOf(import), import.answers);

  EXPECT_TRUE(Same(folder.Read(game_file), game_data));
}

INSTANTIATE_TEST_SUITE_P(Kit, Editors, testing::ValuesIn(Extractors()),
                         [](const auto& row) { return Jobs()[row.param].name; });

TEST(Editor, OpensTheLevelPicture) {
  const GameFolder folder(SampleInputs({"stagedraw", {}, {"LEVEL1.000", "BLOCKS.000"}, {}}));
  Succeed(folder, "stagedraw", {"LEVEL1.000", "8"});
  folder.Write("again.bmp", folder.Read("output.bmp"));
  Edit(folder, {"mogrify", "-compress", "none", "-define", "bmp:format=bmp3", "again.bmp"});
  EXPECT_TRUE(Same(PixelsOf(folder.Read("again.bmp")), PixelsOf(folder.Read("output.bmp"))));
}

}  // namespace
}  // namespace vornkit::test
