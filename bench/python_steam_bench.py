#!/usr/bin/env python3
"""Speed of tavlor.steam_properties over NumPy arrays against python3-iapws, state by state.

A million superheated steam states (0 to 1500 psig, 700 to 1100 deg F) go through
tavlor.steam_properties with both models, and the same states through iapws's IAPWS97(P=, T=),
its specific volume and viscosity read; CoolProp's IF97 back end too where CoolProp is installed
(Debian has no package of it). Each time is the best of a few runs; the ratios are per state.
Then the same array in two threads at once against one thread alone: with the interpreter's
lock released the two take about the time of one on two free cores.

Usage: PYTHONPATH=build/python /usr/bin/python3 bench/python_steam_bench.py [--states N]
(python3-iapws: apt-get install python3-iapws; a million states take it about two minutes).
"""

import argparse
import threading
import time

import numpy as np
import tavlor

MEGAPASCAL_PER_PSI = 0.006894757293168
ATMOSPHERE_PSI = 14.696  # as tavlor's IF97 model makes gauge pressures absolute
CUBIC_FEET_PER_POUND = 16.01846337396  # per m3/kg


def states(count):
    generator = np.random.default_rng(1977)
    return generator.uniform(0, 1500, count), generator.uniform(700, 1100, count)


def best_of(runs, work):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def iapws_states(P, t):
    from iapws import IAPWS97

    v = np.empty(len(P))
    mu = np.empty(len(P))
    for k, (p, f) in enumerate(zip((P + ATMOSPHERE_PSI) * MEGAPASCAL_PER_PSI, (t - 32) / 1.8 + 273.15)):
        state = IAPWS97(P=p, T=f)
        v[k], mu[k] = state.v * CUBIC_FEET_PER_POUND, state.mu * 1000
    return v, mu


def coolprop_states(P, t):
    import CoolProp

    water = CoolProp.AbstractState("IF97", "Water")
    v = np.empty(len(P))
    for k, (p, f) in enumerate(zip((P + ATMOSPHERE_PSI) * MEGAPASCAL_PER_PSI * 1e6, (t - 32) / 1.8 + 273.15)):
        water.update(CoolProp.PT_INPUTS, p, f)
        v[k] = CUBIC_FEET_PER_POUND / water.rhomass()
    return v


def per_state(seconds, count):
    return f"{seconds / count * 1e9:10.1f} ns per state ({seconds:.3f} s for {count})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--states", type=int, default=1_000_000, help="how many states (1000000)")
    count = parser.parse_args().states
    P, t = states(count)

    classic = best_of(5, lambda: tavlor.steam_properties(P, t, "classic"))
    if97 = best_of(5, lambda: tavlor.steam_properties(P, t, "if97"))
    print(f"tavlor classic   {per_state(classic, count)}")
    print(f"tavlor if97      {per_state(if97, count)}")

    try:
        start = time.perf_counter()
        v, mu = iapws_states(P, t)
        iapws = time.perf_counter() - start
    except ImportError:
        print("iapws: not installed (apt-get install python3-iapws): not measured")
    else:
        ours = tavlor.steam_properties(P, t, "if97")
        print(f"iapws IAPWS97    {per_state(iapws, count)}")
        print(f"  iapws / tavlor if97: {iapws / if97:8.0f} times; tavlor classic: {iapws / classic:8.0f} times")
        print(f"  largest difference from iapws, if97: specific volume {np.max(np.abs(ours[0] / v - 1)):.1e}, "
              f"viscosity {np.max(np.abs(ours[1] / mu - 1)):.1e} (single precision)")

    try:
        start = time.perf_counter()
        coolprop_states(P, t)
        coolprop = time.perf_counter() - start
    except ImportError:
        print("CoolProp: not installed (no Debian package, and no wheel here): not measured")
    else:
        print(f"CoolProp IF97    {per_state(coolprop, count)}")
        print(f"  CoolProp / tavlor if97: {coolprop / if97:8.1f} times")

    def two_threads():
        threads = [threading.Thread(target=tavlor.steam_properties, args=(P, t)) for _ in range(2)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()

    both = best_of(5, two_threads)
    print(f"two threads, one array each: {both:.3f} s against {classic:.3f} s for one "
          f"({both / classic:.2f} times the time of one for twice the work)")


if __name__ == "__main__":
    main()
