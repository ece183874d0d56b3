/*
 * Checks the message catalogue reader: ParseMessageCatalogue fills fixed text slots, indexed by
 * MessageId, from KEY=text lines and calls back once for each key it does not know.
 * CaptionKindForType picks the caption slot for a message box type. Parse gathers the reported
 * keys and what the IDS_MTERROR slot held at each report, which shows the slots being filled line
 * by line as the text is read.
 */
#include "configfiles/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Parsed {
    MessageCatalogue catalogue;
    std::vector<std::string> unknown;
    // What the caption kind text was when each unknown key was reported.
    std::vector<std::string> errorKindAtReport;
};

Parsed Parse(const std::string& text) {
    Parsed p;
    // The callback is a plain function pointer with a void* context, so the lambda captures
    // nothing and reaches the results through ctx.
    struct Ctx { Parsed* p; } ctx{&p};
    ParseMessageCatalogue(
        text.c_str(), p.catalogue,
        [](void* c, const char* key) {
            Parsed* q = static_cast<Ctx*>(c)->p;
            q->unknown.emplace_back(key);
            // Read at report time, so a line that comes later in the text cannot show here yet.
            q->errorKindAtReport.emplace_back(q->catalogue.text[IDS_MTERROR]);
        },
        &ctx);
    return p;
}

TEST(Catalogue, ReadsKeysAndTexts) {
    Parsed p = Parse("# comment\r\nIDS_OK = OK\r\n\r\nIDS_CANCEL=Cancel\n");
    EXPECT_STREQ(p.catalogue.text[IDS_OK], "OK");
    EXPECT_STREQ(p.catalogue.text[IDS_CANCEL], "Cancel");
    EXPECT_TRUE(p.unknown.empty());
}

TEST(Catalogue, TextRules) {
    // Text loses its leading blanks but keeps trailing ones, and a percent sign is copied as it
    // stands.
    struct { const char* line; MessageId id; const char* text; } cases[] = {
        {"\tIDS_ ON  = x", IDS_ON, "x"},                        // blanks anywhere in the key
        {"IDS_Row=a, b", IDS_Row, "a"},                         // comma ends the text
        {"IDS_Col=   lead and trail  ", IDS_Col, "lead and trail  "},
        {"IDS_Find=one\\ntwo", IDS_Find, "one\ntwo"},
        {"IDS_Paste=100% sure", IDS_Paste, "100% sure"},
        {"IDS_Jump=a=b", IDS_Jump, "a=b"},                      // only the first "=" splits
    };
    for (auto& c : cases) {
        Parsed p = Parse(c.line);
        EXPECT_STREQ(p.catalogue.text[c.id], c.text) << c.line;
        EXPECT_TRUE(p.unknown.empty()) << c.line;
    }
}

TEST(Catalogue, LaterLineWins) {
    Parsed p = Parse("IDS_OK=first\r\nIDS_OK=second\r\n");
    EXPECT_STREQ(p.catalogue.text[IDS_OK], "second");
}

TEST(Catalogue, UnknownKeyIsReportedOncePerLineAndLandsInSlotZero) {
    // Keys match case-sensitively, so IDS_ok is unknown; every unknown key's text goes to the
    // IDS_TEST slot, the last one winning.
    Parsed p = Parse("IDS_ok=lower\r\nIDS_OK=fine\r\nNOPE=x\r\n");
    EXPECT_EQ(p.unknown, (std::vector<std::string>{"IDS_ok", "NOPE"}));
    EXPECT_STREQ(p.catalogue.text[IDS_TEST], "x");
    EXPECT_STREQ(p.catalogue.text[IDS_OK], "fine");
}

TEST(Catalogue, ReportSeesOnlyTheLinesReadSoFar) {
    Parsed p = Parse("BAD=1\r\nIDS_MTERROR=Error\r\nWORSE=2\r\n");
    // The first report comes before the IDS_MTERROR line is read, so its slot is still empty.
    EXPECT_EQ(p.errorKindAtReport, (std::vector<std::string>{"", "Error"}));
}

TEST(Catalogue, LineWithoutEqualsIsAKeyWithEmptyText) {
    // A bare IDS_OK clears the earlier text; with no equals sign the whole line, with its blanks
    // stripped, is taken as the key.
    Parsed p = Parse("IDS_OK=OK\r\nIDS_OK\r\nIDS_NOEQUALS text\r\n");
    EXPECT_STREQ(p.catalogue.text[IDS_OK], "");
    EXPECT_EQ(p.unknown, (std::vector<std::string>{"IDS_NOEQUALStext"}));
}

// The key loses its blanks before it is cut to the field, so any number of
// leading TABs (the 255-byte field once held nothing but them) still leaves
// the key; a key that is itself too long is cut at 255 characters.
TEST(Catalogue, KeysBehindAnyNumberOfBlanksStillMatch) {
    struct Case {
        std::string line;
        MessageId id;
        std::vector<std::string> unknown;
    };
    // In the last case the key is 11 + 250 = 261 characters, cut to 255 = 11 + 244; the cut key
    // matches no id, so its text lands in the IDS_TEST slot.
    const Case cases[] = {
        {std::string(244, '\t') + "IDS_MTERROR=e", IDS_MTERROR, {}},
        {std::string(245, '\t') + "IDS_MTERROR=e", IDS_MTERROR, {}},
        {std::string(255, '\t') + "IDS_MTERROR=e", IDS_MTERROR, {}},
        {std::string(5000, '\t') + "IDS_MTERROR=e", IDS_MTERROR, {}},
        {std::string(300, ' ') + "IDS_" + std::string(300, '\t') + "MTERROR" + std::string(400, ' ') + "=e",
         IDS_MTERROR, {}},
        {"IDS_MTERROR" + std::string(250, 'X') + "=e", IDS_TEST, {"IDS_MTERROR" + std::string(244, 'X')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.size());
        // The IDS_OK line after each case shows that the reader still finds the next line after an
        // overlong one.
        Parsed p = Parse(c.line + "\r\nIDS_OK=after\r\n");
        EXPECT_STREQ(p.catalogue.text[c.id], "e");
        EXPECT_EQ(p.unknown, c.unknown);
        EXPECT_STREQ(p.catalogue.text[IDS_OK], "after");
    }
}

TEST(Catalogue, LongTextIsCutAt255) {
    Parsed p = Parse("IDS_OK=" + std::string(400, 'y') + "\r\n");
    EXPECT_EQ(std::string(p.catalogue.text[IDS_OK]), std::string(255, 'y'));
}

TEST(Catalogue, MissingKeysStayEmpty) {
    Parsed p = Parse("IDS_OK=OK\r\n");
    EXPECT_STREQ(p.catalogue.text[IDS_CANCEL], "");
}

TEST(Catalogue, CaptionKindFromTypeBits) {
    // The types are MB_ icon bits; 0x50 and 0x70 both have the 0x40 bit set, and information is
    // checked first, so they give information rather than error or warning.
    struct { unsigned type; MessageId kind; } cases[] = {
        {0x00, IDS_MTMESSAGE},            // MB_OK
        {0x04, IDS_MTMESSAGE},            // MB_YESNO, no icon
        {0x10, IDS_MTERROR},              // MB_ICONERROR
        {0x20 | 0x04, IDS_MTMESSAGE},     // MB_ICONQUESTION: not the question text
        {0x30, IDS_MTWARNING},            // MB_ICONWARNING
        {0x30 | 0x04, IDS_MTWARNING},
        {0x40, IDS_MTINFORMATION},        // MB_ICONINFORMATION
        {0x50, IDS_MTINFORMATION},        // information is tested first
        {0x70, IDS_MTINFORMATION},
    };
    for (auto& c : cases) EXPECT_EQ(CaptionKindForType(c.type), c.kind) << c.type;
}

}  // namespace
