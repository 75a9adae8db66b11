// Every test starts in the Western code page, the page of the English locale the tests are
// written in; a test that reads a locale of its own (LocaleInfo::FromLocale) takes that locale's
// page until the next test starts.
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

class WesternPageEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { CodePage::Use(CodePage::Western); }
};

const bool Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WesternPageEachTest);
    return true;
}();

}  // namespace
