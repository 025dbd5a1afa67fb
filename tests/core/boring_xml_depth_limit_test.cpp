// The boring exchange data reader refuses a number that is not finite and a
// depth beyond ±100 000 m, naming the field, as every other reader does
// (depth_limit_test.cpp); kept apart because builds without pugixml have no
// such reader.
#include "boring_xml_fixtures.h"
#include "boringxml/boring_xml.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(DepthLimit, BoringExchangeDataRefusesNumbersThatAreNotFiniteAndHugeDepths) {
    const struct {
        const char* from;
        const char* to;
        const char* reason;
    } cases[] = {
        {"<総削孔長>11.00<", "<総削孔長>1E6<", "the drilled length 1000000 m is beyond ±100000 m"},
        {"<孔口標高>48.35<", "<孔口標高>NaN<", "the elevation is not a finite number"},
        {"_下端深度>0.80<", "_下端深度>inf<", "the depth of stratum 1 is not a finite number"},
    };
    for (const auto& c : cases) {
        std::string xml = test::kBoringXml400;
        const size_t at = xml.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        xml.replace(at, std::string(c.from).size(), c.to);
        auto read = ParseBoringXml(xml, "BED.XML");
        ASSERT_TRUE(std::holds_alternative<ReadError>(read)) << c.to;
        EXPECT_EQ(std::get<ReadError>(read).reason, c.reason);
    }
}

}  // namespace
}  // namespace qz
