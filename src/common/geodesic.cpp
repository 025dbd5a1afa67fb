/*
 * Gives each geodetic system its ellipsoid and display name, and measures geodesic lengths on an
 * ellipsoid. The length is found by iterating on the longitude difference on an auxiliary sphere
 * until it settles, then correcting with series in the ellipsoid's eccentricity.
 */
#include "common/geodesic.h"

#include <cmath>
#include <numbers>

namespace qz {

Ellipsoid EllipsoidOf(GeodeticSystem system) {
    // Any system other than kTokyo falls through to the GRS80 values below.
    if (system == GeodeticSystem::kTokyo) return {6377397.155, 1 / 299.152813};
    return {6378137.0, 1 / 298.257222101};
}

std::string GeodeticSystemName(GeodeticSystem system) {
    switch (system) {
        case GeodeticSystem::kTokyo: return "日本測地系";
        case GeodeticSystem::kJgd2000: return "JGD2000";
        case GeodeticSystem::kJgd2011: return "JGD2011";
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer.
    return "";
}

// Vincenty's inverse formula: for points that are not nearly antipodal it
// settles within a few rounds and is exact to well under a millimetre.
std::optional<double> GeodesicDistance(double latitude1, double longitude1, double latitude2, double longitude2,
                                       const Ellipsoid& ellipsoid) {
    constexpr double kRadians = std::numbers::pi / 180;
    const double a = ellipsoid.semiMajorAxis;
    const double f = ellipsoid.flattening;
    const double b = a * (1 - f);
    const double L = (longitude2 - longitude1) * kRadians;
    // Reduced latitudes: latitudes on the auxiliary sphere, with tan U = (1 − f) tan φ.
    const double U1 = std::atan((1 - f) * std::tan(latitude1 * kRadians));
    const double U2 = std::atan((1 - f) * std::tan(latitude2 * kRadians));
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);

    // λ starts at the longitude difference L and is refined each round; the 200-round cap turns a
    // case that never settles into nullopt.
    double lambda = L;
    double sinSigma = 0, cosSigma = 0, sigma = 0, cosSqAlpha = 0, cos2SigmaM = 0;
    for (int round = 0; round < 200; ++round) {
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        const double p = cosU2 * sinLambda;
        const double q = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        sinSigma = std::sqrt(p * p + q * q);
        if (sinSigma == 0) return 0.0;   // the same point
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        // sinSigma was checked nonzero above, so this division is defined.
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cosSqAlpha = 1 - sinAlpha * sinAlpha;
        // On the equator cos²α is 0 and the term drops out.
        cos2SigmaM = cosSqAlpha != 0 ? cosSigma - 2 * sinU1 * sinU2 / cosSqAlpha : 0;
        const double C = f / 16 * cosSqAlpha * (4 + f * (4 - 3 * cosSqAlpha));
        const double previous = lambda;
        lambda = L + (1 - C) * f * sinAlpha *
                         (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
        // Once λ moves by less than 1e-13 radians between rounds, the series A and B in u² give
        // the ellipsoidal length b·A·(σ − Δσ).
        if (std::fabs(lambda - previous) < 1e-13) {
            // u² is cos²α times the second eccentricity squared, (a² − b²)/b².
            const double uSq = cosSqAlpha * (a * a - b * b) / (b * b);
            const double A = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
            const double B = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
            const double deltaSigma =
                B * sinSigma *
                (cos2SigmaM + B / 4 *
                                  (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM) -
                                   B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) * (-3 + 4 * cos2SigmaM * cos2SigmaM)));
            return b * A * (sigma - deltaSigma);
        }
    }
    // Reached only after 200 rounds without settling, as for nearly antipodal points.
    return std::nullopt;
}

}  // namespace qz
