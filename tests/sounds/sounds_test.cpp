/*
 * Checks the two sound programs against each other and against archives built here byte by byte.
 * sfxdump turns an archive into wave files and a list, and sfxpack turns such a list back into an
 * archive, so the first tests send one archive through both and expect the same bytes. Sounds
 * marked [X] have no samples of their own but refer to SOUNDS.000, which SourceArchive supplies.
 * The other tests vary the input and check the dialogue, the refusals and that an old archive
 * survives a stopped run.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

const std::string kOtherNameQuestion = "Enter another file name, or 'e' to exit!? ";

// Takes at most 12 characters; for a longer text the unsigned subtraction would wrap round to a
// huge count.
Data Name(const std::string& text) { return text + Repeat(12 - text.size(), 0); }

Data Record(const std::string& name, size_t offset, size_t count) {
  // A record has 18 bytes: 12 of name, 4 of offset and 2 of length. A negative offset, passed as a
  // wrapped size_t, marks a sound whose samples lie in SOUNDS.000.
  return Name(name) + U32(offset) + U16(count);
}

Data Archive(const Data& samples, const Data& directory) {
  // The last four bytes say where the directory starts: behind the four of the signature and the
  // samples.
  return "sfx\x1A" + samples + directory + U32(4 + samples.size());
}

// Sounds S001 to S016; the offset of each is 100 times its number, and its length is its number.
Data SourceArchive() {
  Data directory;
  for (int number = 1; number <= 16; ++number) {
    directory += Record(Numbered("S", number, ""), size_t{100} * number, number);
  }
  return Archive(Noise(2000, 1), directory);
}

// The three dashes are filler, as sfxpack drops the first three bytes of the data chunk.
Data PlainWave(const Data& samples) { return Wave({}, Chunk("data", "---" + samples)); }

Snapshot ListFiles(const Data& list) {
  return {{"LIST005.TXT", list},
          {"A B.WAV", PlainWave("a")},
          {"SOUNDS.000", SourceArchive()},
          {"SOUNDS.005", "old"}};
}

TEST(Sounds, AnArchiveComesBackByteForByte) {
  // S014 is stored as minus its offset in SourceArchive, but S015 with 346 added to its 1500, and
  // packing must give the same bytes again. The last sound has no name and 65535 samples, the most
  // that a 16-bit length can state.
  const Data archive =
      Archive("ab" + Noise(65535, 2), Record("ELEVENCHARS", 4, 2) + Record("S014", -1400, 14) +
                                          Record("S015", -(1500 + 346), 15) + Record("", 6, 65535));
  const GameFolder folder({{"in/SOUNDS.005", archive}, {"SOUNDS.000", SourceArchive()}});

  EXPECT_EQ(Succeed(folder, "sfxdump", {"in/SOUNDS.005"}),
            "Sound file to extract? Writing sound 1 to file...\n"
            "Writing sound 2 to file...\nSound is empty.\n"
            "Writing sound 3 to file...\nSound is empty.\nWriting sound 4 to file...\n");
  EXPECT_EQ(folder.Read("LIST005.TXT"), Name("ELEVENCHARS") + "[ ]SOUND001.WAV\r\n" + Name("S014") +
                                            "[X]\r\n" + Name("S015") + "[X]\r\n" + Name("") +
                                            "[ ]SOUND004.WAV\r\n");
  // 44100 Hz at 16 bits is 88200 bytes a second, so eight bytes cover one sample at 11025 Hz, and
  // a and b are repeated eight times.
  EXPECT_EQ(folder.Read("SOUND001.WAV"), Wave({44100, 16}, Chunk("data", "aaaaaaaabbbbbbbb")));

  EXPECT_EQ(Succeed(folder, "sfxpack", {"LIST005.TXT"}),
            "Sound list to convert? Compressing sound 1 ...\nPCM, uncompressed; sample rate: 8 \n"
            "Compressing sound 2 ...\nCompressing sound 3 ...\n"
            "Compressing sound 4 ...\nPCM, uncompressed; sample rate: 8 \n");
  EXPECT_TRUE(Same(folder.Read("SOUNDS.005"), archive));
}

TEST(Sounds, LeftoversBehindAStoredNameDoNotEndItsLine) {
  const auto archive = [](const Data& leftovers) {
    return Archive("a", Record("A" + leftovers, 4, 1) + Record("S001" + leftovers, -100, 1));
  };
  // The zero ends the name; the line breaks behind it would split the list line if they were
  // copied. Packing pads names with zeros, so the leftovers are gone from the result.
  const GameFolder folder({{"SOUNDS.005", archive(Raw({0, '\n', 'o', 'l', 'd', '\r', '\n'}))},
                           {"SOUNDS.000", SourceArchive()}});

  Succeed(folder, "sfxdump", {"SOUNDS.005"});
  Succeed(folder, "sfxpack", {"LIST005.TXT"});

  EXPECT_EQ(folder.Read("SOUNDS.005"), archive(""));
}

TEST(Sfxdump, UsesTheTemplateAndTakesAnArchiveWithoutSounds) {
  const GameFolder folder({{"ab", Archive("a", Record("A", 4, 1))},
                           {"none", Archive("", "")},
                           {"bit.000", Wave({8000, 8, 2}, Chunk("data", "its own samples"))}});

  Succeed(folder, "sfxdump", {"none"});
  // The last three characters of the archive's name go into the list's: none gives LISTone.TXT.
  EXPECT_THAT(folder.Names(), ElementsAre("LISTone.TXT", "ab", "bit.000", "none"));
  EXPECT_EQ(folder.Read("LISTone.TXT"), "");

  Succeed(folder, "sfxdump", {"ab"});
  EXPECT_EQ(folder.Read("SOUND001.WAV"), Wave({8000, 8, 2}, Chunk("data", "aaaaaaaa")));
}

TEST(Sfxdump, RefusesDamagedArchivesAndTemplates) {
  const Data good = Archive("a", Record("A", 4, 1));
  // Among these, the 40 zeros place the directory at offset 0, inside the signature; 18000 bytes
  // make 1000 records of 18; and 43 bytes end inside the header of the data chunk.
  ExpectRefusals({{"SOUNDS.005", good}, {"LIST005.TXT", "edited"}}, "sfxdump", {"SOUNDS.005"},
                 {
                     {"SOUNDS.005", "sfx", kPastEnd},
                     {"SOUNDS.005", WithoutLast(1, good), kPastEnd},
                     {"SOUNDS.005", Archive("a", Record("A", 4, 100)), kPastEnd},
                     {"SOUNDS.005", Archive("a", "half a record"), kPastEnd},
                     {"SOUNDS.005", "sfx\x1A" + Repeat(40, 0), kBadFormat},
                     {"SOUNDS.005", Archive("", Repeat(18'000, 0)), kBadFormat, "1000 sounds"},
                     {"bit.000", PlainWave("").substr(0, 43), kPastEnd},
                     {"bit.000", BitmapHead(1, 1), kBadFormat},
                 });
}

TEST(Sfxpack, TakesSamplesFromTheDataChunkAlone) {
  const Data data = Chunk("data", "0123456789AB");
  // The step between samples is the bytes per second divided by 11025: 22050 Hz at 16 bits gives
  // 44100 / 11025 = 4, so from byte 3 on come 3, 7 and B. A data size of 0 or 0xFFFFFFFF does not
  // limit the samples, and a chunk of just three bytes gives a single zero.
  const std::map<Data, Data> cases = {
      {Wave({}, data), "3456789AB"},
      {Wave({22050, 16}, Chunk("LIST", "odd") + data + Chunk("id3 ", "a title")), "37B"},
      {Wave({11025, 32}, data), "37B"},
      {Wave({}, Patched(data, 4, U32(0xFFFFFFFF))), "3456789AB"},
      {Wave({}, Chunk("LIST", "text") + Patched(data, 4, U32(0))), "3456789AB"},
      {Wave({}, Patched(data, 0, "what")), "3456789AB"},
      {Wave({}, Chunk("data", "012") + Chunk("LIST", "text")), Raw({0})},
  };
  for (const auto& [wave, samples] : cases) {
    const GameFolder folder({{"mylist.txt", "A [ ]A.WAV\r\n"}, {"A.WAV", wave}});
    Succeed(folder, "sfxpack", {"mylist.txt"});
    EXPECT_EQ(folder.Read("SOUNDS.ist"), Archive(samples, Record("A", 4, samples.size())));
  }
}

TEST(Sfxpack, ReadsListsAsEditorsSaveThem) {
  // The number counts progress lines, not sounds: some endings start a third line, yet the archive
  // holds the same two sounds. Names are cut to 11 characters.
  const std::map<Data, int> progress_lines = {
      {"S001 [X]\r\nMORETHAN11CHARS [ ]A B.WAV", 2},
      {"S001\t.. [x\nMORETHAN11C [ ]a b.wav\n", 2},
      {"\r\nS001 [X]ignored\r\n\r\n \n\nMORETHAN11C [ ]A B.WAV\r\n", 2},
      {"S001 [X]\r\nMORETHAN11C [ ]A B.WAV\r\n\r\n", 3},
      {"S001 [X]\r\nMORETHAN11C [ ]A B.WAV\r\nthe\r\nend\r\n", 3},
      {"S001 [X]\r\nMORETHAN11C [ ]A B.WAV\r\n\x1A", 3},
  };
  for (const auto& [list, count] : progress_lines) {
    SCOPED_TRACE(list);
    const GameFolder folder(ListFiles(list));
    EXPECT_THAT(Succeed(folder, "sfxpack", {"LIST005.TXT"}),
                EndsWith(count == 2 ? "2 ...\nPCM, uncompressed; sample rate: 1 \n"
                                    : "rate: 1 \nCompressing sound 3 ...\n"));
    EXPECT_EQ(folder.Read("SOUNDS.005"),
              Archive("a", Record("S001", -100, 1) + Record("MORETHAN11C", 4, 1)));
  }
}

TEST(Sfxpack, MakesAnArchiveWithoutSoundsFromEmptyLines) {
  const GameFolder folder(ListFiles("\r\n \n\x1A"));
  Succeed(folder, "sfxpack", {"LIST005.TXT"});
  EXPECT_EQ(folder.Read("SOUNDS.005"), Archive("", ""));
}

TEST(Sfxpack, AsksAgainForAMissingListAndAnUnusableWave) {
  struct Case {
    Data wave;
    std::string output;
    std::string errors;
  };
  // Offset 20 of a wave holds the format tag, where 1 means PCM, so 2 makes it another format.
  // 65537 samples exceed the 16-bit length, and 8000 bytes a second are fewer than the 11025
  // needed.
  for (const auto& [wave, output, errors] : std::vector<Case>{
           {"", "Error! Wave file is not PCM format!\n", "^$"},
           {Patched(PlainWave("a"), 20, U16(2)),
            "Error! Wave file is compressed PCM!\nI can't read this!\n", "^$"},
           {Wave({8000, 8}, Chunk("data", "01234567")), "", "^E: fewer than 11025.*save"},
           {Wave({44100, 24}, Chunk("data", "012345")), "", "^E: samples of 24 bits.*save"},
           {Wave({48000, 16, 2}, Chunk("data", "0123")), "", "^E: samples of 16 bits.*save"},
           {PlainWave(Noise(65537, 1)), "", "^E: .*65537 samples.*save"},
       }) {
    const GameFolder folder(ListFiles("A [ ]NONE.WAV\r\n"));
    folder.Write("E", wave);

    // One run passes through the missing list, the missing wave and the bad wave E to a good one,
    // which alone ends up in the archive.
    const Outcome run = folder.Run("sfxpack", {"NONE.TXT", "LIST005.TXT", "E", "A B.WAV"});

    std::string dialogue =
        "Sound list to convert? List file not found!\nSound list to convert? "
        "Compressing sound 1 ...\nError! Wave file is not PCM format!\nError inNONE.WAV\n";
    dialogue.append(kOtherNameQuestion).append(output).append("Error inE\n");
    EXPECT_EQ(run.output, dialogue + kOtherNameQuestion + "PCM, uncompressed; sample rate: 1 \n");
    EXPECT_THAT(run.errors, testing::ContainsRegex(errors));
    EXPECT_EQ(folder.Read("SOUNDS.005"), Archive("a", Record("A", 4, 1)));
  }
}

TEST(Sfxpack, KeepsTheOldArchiveWheneverItStops) {
  const auto stop = [](const Snapshot& files, const Answers& answers) {
    return ExpectFailure(GameFolder(files), "sfxpack", answers).output;
  };
  EXPECT_THAT(stop(ListFiles("A [ ]NONE.WAV\r\n"), {"LIST005.TXT", "e"}),
              EndsWith(kOtherNameQuestion));
  EXPECT_THAT(stop(ListFiles("s001 [X]\r\n"), {"LIST005.TXT"}),
              EndsWith("Error! The empty sound" + Name("s001") +
                       "cannot be found in SOUNDS.000!\n"
                       "Please change this sound name to one that can be found in SOUNDS.000\n"
                       "or use a wave file for this sound.\n"));
  EXPECT_THAT(stop({{"LIST005.TXT", "A [X]\r\n"}, {"SOUNDS.005", "old"}}, {"LIST005.TXT"}),
              EndsWith("...\nSOUNDS.000 not found!? "));
  // LIST000.TXT would write SOUNDS.000 itself, so an empty sound in it would have nothing to refer
  // to.
  EXPECT_THAT(
      stop({{"LIST000.TXT", "A [ ]A\r\nB [X]\r\n"}, {"SOUNDS.000", "old"}}, {"LIST000.TXT"}),
      EndsWith("? List file contains an empty sound! 2 \n"
               "Empty sounds cannot be written to SOUNDS.000!? "));

  ExpectRefusals(ListFiles("S001 [X]\r\n"), "sfxpack", {"LIST005.TXT"},
                 {{"LIST005.TXT", "S001 [X]\n\nS002[X]\nS003 [X]\n", kBadFormat, "line 3"},
                  {"LIST005.TXT", "S001 [X]\nremark\nB[ ]X.WAV\nC[X]", kBadFormat, "line 3"},
                  {"LIST005.TXT", "   1  10   7\r\n", kBadFormat, "not a sound list"},
                  {"LIST005.TXT", "S001 \nS002  [X]\n", kBadFormat, "line 1"},
                  {"LIST005.TXT", Name("S001") + "\nS002 [X]\n", kBadFormat, "line 1"},
                  {"LIST005.TXT", "A [ ]NONE.WAV\r\n", kPastEnd, "standard input"},
                  {"SOUNDS.000", "sfx", kPastEnd},
                  {"SOUNDS.000", Archive("", Record("S001", -4, 1)), kIllegal}});
}

}  // namespace
}  // namespace vornkit::test
