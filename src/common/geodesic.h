#pragma once
// Distances on the earth's ellipsoid between points given by latitude and
// longitude, as boring exchange files give a borehole's position. Japan's
// geodetic systems since 2002 (JGD2000, JGD2011) use the GRS80 ellipsoid,
// the old Tokyo datum the Bessel ellipsoid.
#include <optional>
#include <string>
#include <string_view>

namespace qz {

enum class GeodeticSystem { kTokyo, kJgd2000, kJgd2011 };

struct Ellipsoid {
    double semiMajorAxis;   // metres
    double flattening;
};

Ellipsoid EllipsoidOf(GeodeticSystem system);
// "日本測地系", "JGD2000", "JGD2011": as the warnings and the window name it.
std::string GeodeticSystemName(GeodeticSystem system);

// A position in decimal degrees, north and east positive.
struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
    GeodeticSystem system = GeodeticSystem::kJgd2011;
    friend bool operator==(const GeoPosition&, const GeoPosition&) = default;
};

// The length in metres of the shortest path on the ellipsoid between the two
// points (the geodesic). Nothing for points so near the antipode of each
// other that the iteration does not settle; boreholes of one site never are.
std::optional<double> GeodesicDistance(double latitude1, double longitude1, double latitude2, double longitude2,
                                       const Ellipsoid& ellipsoid);

}  // namespace qz
