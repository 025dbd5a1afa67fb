// Geodesic distances against values computed independently with pyproj
// (PROJ's geodesic of Karney), on both ellipsoids in use in Japan.
#include "common/geodesic.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace qz {
namespace {

// Coordinates are in decimal degrees, latitude before longitude. The system selects the ellipsoid
// through EllipsoidOf.
struct GeodesicCase {
    double lat1, lon1, lat2, lon2;
    GeodeticSystem system;
    double metres;   // pyproj.Geod(ellps="GRS80" or "bessel").inv
};

// Tokyo Station to Shinjuku, a site's neighbours, Sapporo to Fukuoka, Naha, Tokyo Tower to Skytree.
const GeodesicCase kGeodesicCases[] = {
    {35.681236, 139.767125, 35.689487, 139.691706, GeodeticSystem::kJgd2011, 6888.071396186955},
    {35.0, 135.0, 35.0001, 135.0001, GeodeticSystem::kJgd2000, 14.367091234275108},
    {43.0621, 141.3544, 33.5902, 130.4017, GeodeticSystem::kJgd2011, 1419720.8270385317},
    {26.2124, 127.6809, 26.2130, 127.6815, GeodeticSystem::kJgd2011, 89.52284320952485},
    {35.65858, 139.74543, 35.71006, 139.8107, GeodeticSystem::kJgd2011, 8217.908292261864},
    {35.681236, 139.767125, 35.689487, 139.691706, GeodeticSystem::kTokyo, 6887.250522237952},
    {35.0, 135.0, 35.0001, 135.0001, GeodeticSystem::kTokyo, 14.365493339615218},
    {43.0621, 141.3544, 33.5902, 130.4017, GeodeticSystem::kTokyo, 1419560.3389314928},
    {26.2124, 127.6809, 26.2130, 127.6815, GeodeticSystem::kTokyo, 89.51308510915835},
};

// The tolerance of 0.001 m is one millimetre. A failure names both points and the geodetic system.
TEST(Geodesic, DistancesMatchIndependentlyComputedValuesToAMillimetre) {
    for (const GeodesicCase& c : kGeodesicCases) {
        const auto metres = GeodesicDistance(c.lat1, c.lon1, c.lat2, c.lon2, EllipsoidOf(c.system));
        ASSERT_TRUE(metres.has_value());
        EXPECT_NEAR(*metres, c.metres, 0.001) << c.lat1 << "," << c.lon1 << " to " << c.lat2 << "," << c.lon2 << " ("
                                              << GeodeticSystemName(c.system) << ")";
    }
}

TEST(Geodesic, OnePointIsNoDistanceAndTheDirectionDoesNotMatter) {
    const Ellipsoid grs80 = EllipsoidOf(GeodeticSystem::kJgd2011);
    // Identical points must give exactly 0.0, compared without tolerance.
    EXPECT_EQ(GeodesicDistance(35.5, 139.5, 35.5, 139.5, grs80), 0.0);
    // Swapping the two ends must give the same distance to 1e-9 m.
    EXPECT_NEAR(*GeodesicDistance(35.0, 135.0, 35.0001, 135.0001, grs80),
                *GeodesicDistance(35.0001, 135.0001, 35.0, 135.0, grs80), 1e-9);
}

// The same check against pyproj run now, where it is installed (CI installs it).
TEST(Geodesic, AgreesWithPyprojRunNow) {
    // Geod.inv takes longitude before latitude and returns the distance third, at index 2. The
    // script prints it with repr, first for GRS80 and then for Bessel, and discards stderr.
    const std::string script =
        "/usr/bin/python3 -c \"from pyproj import Geod\n"
        "for e in ('GRS80','bessel'):\n"
        "  print(repr(Geod(ellps=e).inv(139.1234,35.4321,139.1301,35.4399)[2]))\" 2>/dev/null";
    FILE* pipe = popen(script.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[128];
    std::vector<double> values;
    while (std::fgets(line, sizeof line, pipe)) values.push_back(std::stod(line));
    pclose(pipe);
    // popen succeeds even when python3 or pyproj is missing, so the missing module shows only as
    // fewer than two values, and the test skips.
    if (values.size() != 2) GTEST_SKIP() << "python3-pyproj is not installed";
    // values[0] is the GRS80 line, compared with JGD2011; values[1] is the Bessel line, compared
    // with the Tokyo datum.
    EXPECT_NEAR(*GeodesicDistance(35.4321, 139.1234, 35.4399, 139.1301, EllipsoidOf(GeodeticSystem::kJgd2011)),
                values[0], 0.001);
    EXPECT_NEAR(*GeodesicDistance(35.4321, 139.1234, 35.4399, 139.1301, EllipsoidOf(GeodeticSystem::kTokyo)),
                values[1], 0.001);
}

}  // namespace
}  // namespace qz
