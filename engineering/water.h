// Water properties from the compiled water tables, for the liquid table when the liquid has
// water characteristics.
#pragma once
#include <array>
#include <optional>

namespace tavlor {

// One point of a water table: temperature in °F and the tabulated value.
struct WaterTablePoint {
    float temperature;
    float value;
};

// Specific gravity of water, 40 to 700 °F.
inline constexpr std::array<WaterTablePoint, 38> WaterGravityTable{{
    {40, 1.001f}, {50, 1.001f}, {60, 1.0f},   {70, 0.999f},  {80, 0.998f},  {90, 0.996f},
    {100, 0.994f}, {120, 0.99f}, {140, 0.985f}, {160, 0.979f}, {180, 0.972f}, {200, 0.964f},
    {212, 0.959f}, {220, 0.956f}, {240, 0.948f}, {260, 0.939f}, {280, 0.929f}, {300, 0.919f},
    {320, 0.909f}, {340, 0.898f}, {360, 0.886f}, {380, 0.874f}, {400, 0.86f},  {420, 0.847f},
    {440, 0.833f}, {460, 0.818f}, {480, 0.802f}, {500, 0.786f}, {520, 0.766f}, {540, 0.747f},
    {560, 0.727f}, {580, 0.704f}, {600, 0.679f}, {620, 0.65f},  {640, 0.618f}, {660, 0.577f},
    {680, 0.526f}, {700, 0.435f},
}};

// Kinematic viscosity of water in centistokes (times the specific gravity gives centipoise),
// 40 to 700 °F.
inline constexpr std::array<WaterTablePoint, 52> WaterViscosityTable{{
    {40, 1.54f},  {41, 1.52f},  {42, 1.49f},  {43, 1.47f},  {44, 1.44f},  {45, 1.42f},
    {46, 1.39f},  {47, 1.37f},  {48, 1.35f},  {49, 1.33f},  {50, 1.31f},  {51, 1.28f},
    {52, 1.26f},  {53, 1.24f},  {54, 1.22f},  {55, 1.2f},   {56, 1.19f},  {57, 1.17f},
    {58, 1.16f},  {59, 1.14f},  {60, 1.12f},  {62, 1.09f},  {64, 1.06f},  {66, 1.03f},
    {68, 1.0f},   {70, 0.98f},  {75, 0.9f},   {80, 0.85f},  {85, 0.81f},  {90, 0.76f},
    {95, 0.72f},  {100, 0.69f}, {110, 0.61f}, {120, 0.57f}, {130, 0.51f}, {140, 0.47f},
    {150, 0.44f}, {160, 0.41f}, {170, 0.38f}, {180, 0.36f}, {190, 0.33f}, {200, 0.31f},
    {210, 0.29f}, {250, 0.24f}, {300, 0.2f},  {350, 0.17f}, {400, 0.15f}, {450, 0.14f},
    {500, 0.13f}, {550, 0.12f}, {600, 0.12f}, {700, 0.12f},
}};

struct WaterProperties {
    float specific_gravity;
    float viscosity;  // dynamic, cP
};

// Specific gravity and dynamic viscosity of water at t °F by linear interpolation in the two
// tables. The tables cover 40 to 700 °F; outside that range there is no value.
std::optional<WaterProperties> water_properties(float t);

}  // namespace tavlor
