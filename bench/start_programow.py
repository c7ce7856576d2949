#!/usr/bin/env python3
"""The start of every program on an empty shop (one goods item, no documents of its own), each run a fresh process as cron starts it (no
display), against `sqlite3` opening the same database.

    bench/start_programow.py [BUILD_DIR]        (default: build; KV_BENCH_REPS rounds, 7)

Each program does the least a user asks of it: kestrovan's unattended run with its automatic
exports switched off (connects, reads its settings, logs and closes), kvraport's kind 2 to a
text file and kind 3 (the recipient's files), kvdruk of the shop's first document to a text
file, the settings tool (kvustawienia) storing the settings. Beside them, two floors: of a
program that builds a window (bench_start_qt: a Qt application and one measured label) and of a
windowless run (bench_start_qt --windowless: Qt Core's application in a program that loads Qt's
GUI libraries, as the unattended runs above make it; every one of them but kvustawienia is one),
and below it the floor of a run that loads none of Qt's GUI libraries (bench_start_qtcore: Qt
Core's application alone, linked against Qt Core only). Timed: the CPU time of the process
(user + system, from wait4) and its wall time; counted: its page faults (from wait4), which the
load does not change and which take about half of a start's CPU time; printed: min / median /
max per program, the median of the page faults, and the load average before and after.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def czas(argv, env):
    """CPU and wall seconds of one run, its page faults and its exit code."""
    t0 = time.monotonic()
    p = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, ru = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    return ru.ru_utime + ru.ru_stime, time.monotonic() - t0, ru.ru_minflt + ru.ru_majflt, p.returncode


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    rund = int(os.environ.get("KV_BENCH_REPS", "7"))
    tmp = tempfile.mkdtemp(prefix="kv-start-")
    try:
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(KV_CONNECTIONS=f"{tmp}/connections.ini", KV_PROGRAM_DIR=f"{tmp}/program",
                   KV_RUNTIME_DIR=f"{tmp}/run", XDG_CONFIG_HOME=f"{tmp}/config", KV_REG_HKCU_DIR=f"{tmp}/reg",
                   XDG_RUNTIME_DIR=f"{tmp}/run")
        for d in ("program", "run", "eksport", "raporty"):
            os.makedirs(f"{tmp}/{d}", mode=0o700)
        baza = f"{tmp}/pusty.db"
        subprocess.run([f"{build}/tools/demoshop/kvdemo", "--sqlite", baza, "--goods", "1", "--documents", "0",
                        "--connection", "pusty"], env=env, check=True, stdout=subprocess.DEVNULL)
        subprocess.run([f"{build}/tools/kvnustawienia/kvustawienia", "--connection", "pusty", "--user", "demo", "--shop", "S01",
                        "--folder", f"{tmp}/eksport"], env=env, check=True, stdout=subprocess.DEVNULL)
        with open(f"{tmp}/obroty.txt", "w", encoding="utf-8") as f:
            f.write("RapName:ObrotyMagazynowe\n")
            for n, v in (("Wybor", "1"), ("DataPocz", "2026-07-01"), ("DataKon", "2026-12-31"),
                         ("HarmonogramKatalogEksportu", f"{tmp}/raporty"), ("HarmonogramRodzajEksportu", "2"),
                         ("HarmonogramNazwaPlikuEksportu", "obroty"), ("KVNKatalog", f"{tmp}/eksport"),
                         ("KVNKodSklepu", "S01")):
                f.write(f"ParamName:{n}\nParamValue:{v}\n")
        programy = [
            ("sqlite3", ["sqlite3", "-readonly", baza, "select count(*) from Towar"], (0,)),
            ("Qt floor (bench_start_qt)", [f"{build}/bench/bench_start_qt"], (0,)),
            ("Qt floor, windowless", [f"{build}/bench/bench_start_qt", "--windowless"], (0,)),
            ("Qt Core floor", [f"{build}/bench/bench_start_qtcore"], (0,)),
            ("kestrovan BAZA= IDENT=", [f"{build}/export/kestrovan", "BAZA=pusty", "IDENT=demo"], (0,)),
            ("kvraport --kind 2", [f"{build}/tools/kvraport/kvraport", "--connection", "pusty", "--user", "demo",
                                   "--file", f"{tmp}/obroty.txt", "--kind", "2"], (0,)),
            ("kvraport --kind 3", [f"{build}/tools/kvraport/kvraport", "--connection", "pusty", "--user", "demo",
                                   "--file", f"{tmp}/obroty.txt", "--kind", "3"], (0,)),
            ("kvdruk --text", [f"{build}/tools/kvdruk/kvdruk", "--connection", "pusty", "--user", "demo",
                               "--id", "1", "--text", f"{tmp}/dok.txt"], (0,)),
            ("kvustawienia", [f"{build}/tools/kvnustawienia/kvustawienia", "--connection", "pusty", "--user", "demo", "--shop",
                                  "S01", "--folder", f"{tmp}/eksport"], (0,)),
        ]
        if not os.path.exists(f"{build}/bench/bench_start_qt"):
            print("bench_start_qt not built: the Qt floors are left out", file=sys.stderr)
            programy = [p for p in programy if not p[0].startswith("Qt ")]
        print(f"load average before: {' '.join(f'{x:.2f}' for x in os.getloadavg())}")
        print(f"min / median / max of {rund} rounds, seconds")
        wyniki = {n: ([], [], []) for n, _, _ in programy}
        for _ in range(rund):
            for nazwa, argv, kody in programy:
                cpu, sciana, strony, kod = czas(argv, env)
                if kod not in kody:
                    print(f"{nazwa}: exit code {kod}", file=sys.stderr)
                    return 1
                wyniki[nazwa][0].append(cpu)
                wyniki[nazwa][1].append(sciana)
                wyniki[nazwa][2].append(strony)
        for nazwa, (cpu, sciana, strony) in wyniki.items():
            print(f"{nazwa:28} CPU {min(cpu):.3f} / {statistics.median(cpu):.3f} / {max(cpu):.3f}"
                  f"   wall {min(sciana):.3f} / {statistics.median(sciana):.3f} / {max(sciana):.3f}"
                  f"   page faults {statistics.median(strony):.0f}")
        print(f"load average after: {' '.join(f'{x:.2f}' for x in os.getloadavg())}")
        return 0
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
