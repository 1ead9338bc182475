#include "core/colour/ColourSpaces.h"

#include "core/colour/Contrast.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace colour {

namespace {

using Matrix = std::array<Triple, 3>;

constexpr Triple Multiply(const Matrix& m, const Triple& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

constexpr Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            product[row][column] =
                a[row][0] * b[0][column] + a[row][1] * b[1][column] + a[row][2] * b[2][column];
        }
    }
    return product;
}

// The published matrices, rational where the primaries allow it, so that a
// colour and its way back agree to the last bits.
constexpr Matrix kLinearSrgbToXyz = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
constexpr Matrix kXyzToLinearSrgb = {{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};
constexpr Matrix kLinearP3ToXyz = {{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0.0, 32229.0 / 714400, 5220557.0 / 5000800},
}};
constexpr Matrix kXyzToLinearP3 = {{
    {446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
    {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
    {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415},
}};
// D50 white.
constexpr Matrix kLinearProPhotoToXyz = {{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.0, 0.0, 0.82510460251046020},
}};
constexpr Matrix kXyzToLinearProPhoto = {{
    {1.34578688164715830, -0.25557208737979464, -0.05110186497554526},
    {-0.54463070512490190, 1.50824774284514680, 0.02052744743642139},
    {0.0, 0.0, 1.21196754563894520},
}};
constexpr Matrix kLinearA98ToXyz = {{
    {573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835},
}};
constexpr Matrix kXyzToLinearA98 = {{
    {1829569.0 / 896150, -506331.0 / 896150, -308931.0 / 896150},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {16779.0 / 1248040, -147721.0 / 1248040, 1266979.0 / 1248040},
}};
constexpr Matrix kLinear2020ToXyz = {{
    {63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314},
}};
constexpr Matrix kXyzToLinear2020 = {{
    {30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
    {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
    {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125},
}};
// Bradford adaptation between the two whites.
constexpr Matrix kD50ToD65 = {{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};
constexpr Matrix kD65ToD50 = {{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
constexpr Matrix kXyzToLms = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr Matrix kLmsToOklab = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr Matrix kLmsToXyz = {{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
constexpr Matrix kOklabToLms = {{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}};
// Straight from linear sRGB to the cone responses and back: one product
// instead of two for the colours the program works with most.
constexpr Matrix kLinearSrgbToLms = Multiply(kXyzToLms, kLinearSrgbToXyz);
constexpr Matrix kLmsToLinearSrgb = Multiply(kXyzToLinearSrgb, kLmsToXyz);

// Reference whites, from their 4-figure chromaticities.
constexpr Triple kD50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// CIE Lab's constants, as exact fractions.
constexpr double kLabEpsilon = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;

constexpr double kDegrees = 180.0 / std::numbers::pi;

// The real cube root, signed, to the last bit or so: Halley's iteration from
// an estimate read off the exponent. Several times quicker than the library's,
// which matters when every 8-bit colour goes through it.
double CubeRoot(double x) {
    if (x == 0.0 || !std::isfinite(x)) {
        return x;
    }
    const double a = std::abs(x);
    constexpr std::uint64_t kThirdOfExponentBias = 0x2A9F7893782DA1CEULL;
    auto y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) / 3 + kThirdOfExponentBias);
    for (int i = 0; i < 3; ++i) {
        const double cube = y * y * y;
        y *= (cube + 2.0 * a) / (2.0 * cube + a);
    }
    return std::copysign(y, x);
}

// Transfer functions, extended to negative values by mirroring, so that a
// colour outside a space still converts and converts back.
template <typename F> Triple Each(const Triple& v, F f) {
    return {f(v[0]), f(v[1]), f(v[2])};
}

double Signed(double value, double magnitude) {
    return value < 0.0 ? -magnitude : magnitude;
}

double SrgbDecode(double v) {
    const double a = std::abs(v);
    return a <= 0.04045 ? v / 12.92 : Signed(v, std::pow((a + 0.055) / 1.055, 2.4));
}

double SrgbEncode(double v) {
    const double a = std::abs(v);
    return a > 0.0031308 ? Signed(v, 1.055 * std::pow(a, 1.0 / 2.4) - 0.055) : 12.92 * v;
}

double A98Decode(double v) {
    return Signed(v, std::pow(std::abs(v), 563.0 / 256.0));
}

double A98Encode(double v) {
    return Signed(v, std::pow(std::abs(v), 256.0 / 563.0));
}

double ProPhotoDecode(double v) {
    const double a = std::abs(v);
    return a <= 16.0 / 512.0 ? v / 16.0 : Signed(v, std::pow(a, 1.8));
}

double ProPhotoEncode(double v) {
    const double a = std::abs(v);
    return a >= 1.0 / 512.0 ? Signed(v, std::pow(a, 1.0 / 1.8)) : 16.0 * v;
}

constexpr double kRec2020Alpha = 1.09929682680944;
constexpr double kRec2020Beta = 0.018053968510807;

double Rec2020Decode(double v) {
    const double a = std::abs(v);
    return a < kRec2020Beta * 4.5
               ? v / 4.5
               : Signed(v, std::pow((a + kRec2020Alpha - 1.0) / kRec2020Alpha, 1.0 / 0.45));
}

double Rec2020Encode(double v) {
    const double a = std::abs(v);
    return a > kRec2020Beta ? Signed(v, kRec2020Alpha * std::pow(a, 0.45) - (kRec2020Alpha - 1.0))
                            : 4.5 * v;
}

double NormalHue(double hue) {
    if (hue >= 0.0 && hue < 360.0) {
        return hue;
    }
    if (!std::isfinite(hue)) {
        return 0.0;
    }
    hue = std::fmod(hue, 360.0);
    return hue < 0.0 ? hue + 360.0 : hue;
}

Triple ToPolar(const Triple& rectangular) {
    const double chroma =
        std::sqrt(rectangular[1] * rectangular[1] + rectangular[2] * rectangular[2]);
    return {rectangular[0], chroma,
            NormalHue(std::atan2(rectangular[2], rectangular[1]) * kDegrees)};
}

Triple FromPolar(const Triple& polar) {
    const double hue = NormalHue(polar[2]) / kDegrees;
    return {polar[0], polar[1] * std::cos(hue), polar[1] * std::sin(hue)};
}

Triple LabToXyzD50(const Triple& lab) {
    const double f1 = (lab[0] + 16.0) / 116.0;
    const double f0 = lab[1] / 500.0 + f1;
    const double f2 = f1 - lab[2] / 200.0;
    const auto cube = [](double f) {
        const double c = f * f * f;
        return c > kLabEpsilon ? c : (116.0 * f - 16.0) / kLabKappa;
    };
    const double y = lab[0] > kLabKappa * kLabEpsilon ? f1 * f1 * f1 : lab[0] / kLabKappa;
    return {cube(f0) * kD50White[0], y * kD50White[1], cube(f2) * kD50White[2]};
}

Triple XyzD50ToLab(const Triple& xyz) {
    Triple f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = xyz[i] / kD50White[i];
        f[i] = v > kLabEpsilon ? CubeRoot(v) : (kLabKappa * v + 16.0) / 116.0;
    }
    return {116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

Triple LinearSrgbToOklab(const Triple& linear) {
    const Triple lms = Multiply(kLinearSrgbToLms, linear);
    return Multiply(kLmsToOklab, Each(lms, CubeRoot));
}

Triple OklabToLinearSrgb(const Triple& oklab) {
    const Triple lms = Multiply(kOklabToLms, oklab);
    return Multiply(kLmsToLinearSrgb, Each(lms, [](double c) { return c * c * c; }));
}

// The hue of gamma-encoded sRGB, in degrees, as HSL and HWB share it.
double HueOfSrgb(const Triple& rgb) {
    const double high = std::max({rgb[0], rgb[1], rgb[2]});
    const double spread = high - std::min({rgb[0], rgb[1], rgb[2]});
    if (spread == 0.0) {
        return 0.0;
    }
    double hue = 0.0;
    if (high == rgb[0]) {
        hue = (rgb[1] - rgb[2]) / spread + (rgb[1] < rgb[2] ? 6.0 : 0.0);
    } else if (high == rgb[1]) {
        hue = (rgb[2] - rgb[0]) / spread + 2.0;
    } else {
        hue = (rgb[0] - rgb[1]) / spread + 4.0;
    }
    return NormalHue(hue * 60.0);
}

// Hue, saturation and lightness of gamma-encoded sRGB, as style sheets give
// them. Beyond sRGB's lightness the saturation comes out negative; it is
// turned positive with the hue turned round, which names the same colour.
Triple SrgbToHsl(const Triple& rgb) {
    const double high = std::max({rgb[0], rgb[1], rgb[2]});
    const double low = std::min({rgb[0], rgb[1], rgb[2]});
    const double lightness = (high + low) / 2.0;
    double hue = HueOfSrgb(rgb);
    double saturation = 0.0;
    if (high != low && lightness != 0.0 && lightness != 1.0) {
        saturation = (high - lightness) / std::min(lightness, 1.0 - lightness);
    }
    if (saturation < 0.0) {
        hue = NormalHue(hue + 180.0);
        saturation = -saturation;
    }
    return {hue, saturation * 100.0, lightness * 100.0};
}

Triple HslToSrgb(const Triple& hsl) {
    const double hue = NormalHue(hsl[0]);
    const double saturation = hsl[1] / 100.0;
    const double lightness = hsl[2] / 100.0;
    const double reach = saturation * std::min(lightness, 1.0 - lightness);
    const auto channel = [&](double offset) {
        const double k = std::fmod(offset + hue / 30.0, 12.0);
        return lightness - reach * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {channel(0.0), channel(8.0), channel(4.0)};
}

Triple HwbToSrgb(const Triple& hwb) {
    const double white = hwb[1] / 100.0;
    const double black = hwb[2] / 100.0;
    if (white + black >= 1.0) {
        const double grey = white / (white + black);
        return {grey, grey, grey};
    }
    const Triple pure = HslToSrgb({hwb[0], 100.0, 50.0});
    return Each(pure, [&](double c) { return c * (1.0 - white - black) + white; });
}

// Whiteness and blackness carry a colour beyond sRGB as they are, so its hue
// is never turned round as HSL's is.
Triple SrgbToHwb(const Triple& rgb) {
    const double hue = HueOfSrgb(rgb);
    const double white = std::min({rgb[0], rgb[1], rgb[2]});
    const double black = 1.0 - std::max({rgb[0], rgb[1], rgb[2]});
    return {hue, white * 100.0, black * 100.0};
}

Triple XyzD65ToLinearSrgb(const Triple& xyz) {
    return Multiply(kXyzToLinearSrgb, xyz);
}

Triple LinearSrgbToXyzD65(const Triple& linear) {
    return Multiply(kLinearSrgbToXyz, linear);
}

// The linear values halfway between neighbouring 8-bit channels: channel k
// covers [halfSteps[k-1], halfSteps[k]). With a table of the channel at the
// start of each of 4096 equal slices of 0..1, a value's channel is at most a
// step or two on from its slice's: no slice is wider than the narrowest step.
struct ChannelLookup {
    static constexpr std::size_t kSlices = 4096;
    std::array<double, 255> halfSteps{};
    std::array<std::uint8_t, kSlices> firstInSlice{};
};

const ChannelLookup& Lookup() {
    static const ChannelLookup kLookup = [] {
        ChannelLookup lookup;
        for (std::size_t k = 0; k < lookup.halfSteps.size(); ++k) {
            lookup.halfSteps[k] = SrgbDecode((static_cast<double>(k) + 0.5) / 255.0);
        }
        for (std::size_t slice = 0; slice < ChannelLookup::kSlices; ++slice) {
            const double start = static_cast<double>(slice) / ChannelLookup::kSlices;
            lookup.firstInSlice[slice] = static_cast<std::uint8_t>(
                std::upper_bound(lookup.halfSteps.begin(), lookup.halfSteps.end(), start) -
                lookup.halfSteps.begin());
        }
        return lookup;
    }();
    return kLookup;
}

} // namespace

bool IsPolar(Space space) {
    return space == Space::Lch || space == Space::Oklch || space == Space::Hsl ||
           space == Space::Hwb;
}

std::size_t HueIndex(Space space) {
    return space == Space::Hsl || space == Space::Hwb ? 0 : 2;
}

Triple ToLinearSrgb(Space space, const Triple& c) {
    switch (space) {
    case Space::Srgb:
        return Each(c, SrgbDecode);
    case Space::SrgbLinear:
        return c;
    case Space::DisplayP3:
        return XyzD65ToLinearSrgb(Multiply(kLinearP3ToXyz, Each(c, SrgbDecode)));
    case Space::A98Rgb:
        return XyzD65ToLinearSrgb(Multiply(kLinearA98ToXyz, Each(c, A98Decode)));
    case Space::ProPhotoRgb:
        return XyzD65ToLinearSrgb(
            Multiply(kD50ToD65, Multiply(kLinearProPhotoToXyz, Each(c, ProPhotoDecode))));
    case Space::Rec2020:
        return XyzD65ToLinearSrgb(Multiply(kLinear2020ToXyz, Each(c, Rec2020Decode)));
    case Space::XyzD50:
        return XyzD65ToLinearSrgb(Multiply(kD50ToD65, c));
    case Space::XyzD65:
        return XyzD65ToLinearSrgb(c);
    case Space::Lab:
        return XyzD65ToLinearSrgb(Multiply(kD50ToD65, LabToXyzD50(c)));
    case Space::Lch:
        return XyzD65ToLinearSrgb(Multiply(kD50ToD65, LabToXyzD50(FromPolar(c))));
    case Space::Oklab:
        return OklabToLinearSrgb(c);
    case Space::Oklch:
        return OklabToLinearSrgb(FromPolar(c));
    case Space::Hsl:
        return Each(HslToSrgb(c), SrgbDecode);
    case Space::Hwb:
        return Each(HwbToSrgb(c), SrgbDecode);
    }
    return c;
}

Triple FromLinearSrgb(Space space, const Triple& linear) {
    switch (space) {
    case Space::Srgb:
        return Each(linear, SrgbEncode);
    case Space::SrgbLinear:
        return linear;
    case Space::DisplayP3:
        return Each(Multiply(kXyzToLinearP3, LinearSrgbToXyzD65(linear)), SrgbEncode);
    case Space::A98Rgb:
        return Each(Multiply(kXyzToLinearA98, LinearSrgbToXyzD65(linear)), A98Encode);
    case Space::ProPhotoRgb:
        return Each(Multiply(kXyzToLinearProPhoto, Multiply(kD65ToD50, LinearSrgbToXyzD65(linear))),
                    ProPhotoEncode);
    case Space::Rec2020:
        return Each(Multiply(kXyzToLinear2020, LinearSrgbToXyzD65(linear)), Rec2020Encode);
    case Space::XyzD50:
        return Multiply(kD65ToD50, LinearSrgbToXyzD65(linear));
    case Space::XyzD65:
        return LinearSrgbToXyzD65(linear);
    case Space::Lab:
        return XyzD50ToLab(Multiply(kD65ToD50, LinearSrgbToXyzD65(linear)));
    case Space::Lch:
        return ToPolar(XyzD50ToLab(Multiply(kD65ToD50, LinearSrgbToXyzD65(linear))));
    case Space::Oklab:
        return LinearSrgbToOklab(linear);
    case Space::Oklch:
        return ToPolar(LinearSrgbToOklab(linear));
    case Space::Hsl:
        return SrgbToHsl(Each(linear, SrgbEncode));
    case Space::Hwb:
        return SrgbToHwb(Each(linear, SrgbEncode));
    }
    return linear;
}

int LinearToChannel(double linear) {
    if (!(linear > 0.0)) {
        return 0; // NaN too
    }
    if (linear >= 1.0) {
        return 255;
    }
    const ChannelLookup& lookup = Lookup();
    std::size_t channel =
        lookup.firstInSlice[static_cast<std::size_t>(linear * ChannelLookup::kSlices)];
    while (channel < lookup.halfSteps.size() && linear >= lookup.halfSteps[channel]) {
        ++channel;
    }
    return static_cast<int>(channel);
}

Triple OklabOf(Rgb colour) {
    return LinearSrgbToOklab(
        {LinearChannel(colour.red), LinearChannel(colour.green), LinearChannel(colour.blue)});
}

Triple OklchOf(Rgb colour) {
    return ToPolar(OklabOf(colour));
}

Triple OklabToOklch(const Triple& oklab) {
    return ToPolar(oklab);
}

Triple OklchToOklab(const Triple& oklch) {
    return FromPolar(oklch);
}

Rgb RgbFromOklab(const Triple& oklab) {
    const Triple linear = OklabToLinearSrgb(oklab);
    return {LinearToChannel(linear[0]), LinearToChannel(linear[1]), LinearToChannel(linear[2])};
}

double DeltaEOk(const Triple& a, const Triple& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

namespace {

// The sRGB gamut mapping style sheets use: keep OKLCH lightness and hue, and
// search the chroma for the most that, clipped into sRGB, is no more than a
// just noticeable difference from the unclipped colour.
Triple MapIntoSrgb(const Triple& linear) {
    constexpr double kJustNoticeable = 0.02;
    constexpr double kChromaPrecision = 0.0001;
    const Triple origin = ToPolar(LinearSrgbToOklab(linear));
    if (origin[0] >= 1.0) {
        return {1.0, 1.0, 1.0};
    }
    if (origin[0] <= 0.0) {
        return {0.0, 0.0, 0.0};
    }
    const auto encoded = [](const Triple& oklch) {
        return Each(OklabToLinearSrgb(FromPolar(oklch)), SrgbEncode);
    };
    const auto inGamut = [](const Triple& rgb) {
        return std::all_of(rgb.begin(), rgb.end(), [](double c) { return c >= 0.0 && c <= 1.0; });
    };
    const auto clip = [](const Triple& rgb) {
        return Each(rgb, [](double c) { return std::clamp(c, 0.0, 1.0); });
    };
    const auto distance = [](const Triple& clipped, const Triple& oklch) {
        return DeltaEOk(LinearSrgbToOklab(Each(clipped, SrgbDecode)), FromPolar(oklch));
    };
    Triple current = origin;
    Triple clipped = clip(encoded(current));
    if (distance(clipped, current) < kJustNoticeable) {
        return clipped;
    }
    double low = 0.0;
    double high = origin[1];
    bool lowInGamut = true;
    while (high - low > kChromaPrecision) {
        const double chroma = (low + high) / 2.0;
        current[1] = chroma;
        const Triple rgb = encoded(current);
        if (lowInGamut && inGamut(rgb)) {
            low = chroma;
            continue;
        }
        clipped = clip(rgb);
        const double difference = distance(clipped, current);
        if (difference < kJustNoticeable) {
            if (kJustNoticeable - difference < kChromaPrecision) {
                return clipped;
            }
            lowInGamut = false;
            low = chroma;
        } else {
            high = chroma;
        }
    }
    return clipped;
}

} // namespace

namespace {

// Below this a colour is a grey to 8 bits: its channels differ by less than
// a step.
constexpr double kGreyToEightBits = 1e-4;

// The most of `oklch`'s chroma, at its lightness (clamped to 0..1) and hue,
// that `inside` takes: the chroma itself when it fits, else found by
// bisection. Only whether each try fits: mapping each into a gamut would
// cost far more.
double MostChromaInside(const Triple& oklch, bool (*inside)(const Triple&)) {
    const double lightness = std::clamp(oklch[0], 0.0, 1.0);
    const auto fits = [&](double chroma) {
        return inside(ToLinearSrgb(Space::Oklch, {lightness, chroma, oklch[2]}));
    };
    if (fits(oklch[1])) {
        return oklch[1];
    }
    constexpr int kBisections = 30;
    double within = 0.0;
    double beyond = oklch[1];
    for (int i = 0; i < kBisections; ++i) {
        const double middle = (within + beyond) / 2.0;
        (fits(middle) ? within : beyond) = middle;
    }
    return within;
}

// Greys have OKLab lightness the cube root of their luminance.
double GreyLinear(double lightness) {
    return lightness * lightness * lightness;
}

} // namespace

Rgb AtMostChromaInSrgb(const Triple& oklch) {
    const double lightness = std::clamp(oklch[0], 0.0, 1.0);
    if (oklch[1] < kGreyToEightBits) {
        const int grey = LinearToChannel(GreyLinear(lightness));
        return {grey, grey, grey};
    }
    return FitIntoSrgb(ToLinearSrgb(Space::Oklch,
                                    {lightness, MostChromaInside(oklch, InsideSrgb), oklch[2]}))
        .colour;
}

Triple AtMostChromaInP3(const Triple& oklch) {
    const double lightness = std::clamp(oklch[0], 0.0, 1.0);
    if (oklch[1] < kGreyToEightBits) {
        const double grey = GreyLinear(lightness);
        return {grey, grey, grey};
    }
    return ToLinearSrgb(Space::Oklch, {lightness, MostChromaInside(oklch, InsideP3), oklch[2]});
}

bool InsideP3(const Triple& linear) {
    static constexpr Matrix kLinearSrgbToLinearP3 = Multiply(kXyzToLinearP3, kLinearSrgbToXyz);
    // Display P3 shares sRGB's transfer function.
    static const double kLowest = SrgbDecode(-0.5 / kP3Steps);
    static const double kHighest = SrgbDecode(1.0 + 0.5 / kP3Steps);
    const Triple p3 = Multiply(kLinearSrgbToLinearP3, linear);
    return std::all_of(p3.begin(), p3.end(),
                       [](double c) { return c >= kLowest && c <= kHighest; });
}

bool InsideSrgb(const Triple& linear) {
    // Within half a step of a channel, any mapping gives what rounding gives.
    static const double kLowest = SrgbDecode(-0.5 / 255.0);
    static const double kHighest = SrgbDecode(1.0 + 0.5 / 255.0);
    return std::all_of(linear.begin(), linear.end(),
                       [](double c) { return c >= kLowest && c <= kHighest; });
}

Fitted FitIntoSrgb(const Triple& linear) {
    if (InsideSrgb(linear)) {
        return {
            {LinearToChannel(linear[0]), LinearToChannel(linear[1]), LinearToChannel(linear[2])},
            false};
    }
    const Triple mapped = MapIntoSrgb(linear);
    const auto channel = [](double c) { return static_cast<int>(std::lround(c * 255.0)); };
    return {{channel(mapped[0]), channel(mapped[1]), channel(mapped[2])}, true};
}

} // namespace colour
