#!/usr/bin/env python3
"""Where a command's CPU goes: cpu_of_run.py DIR -- COMMAND [ARG...]

Runs COMMAND (e.g. `ctest -j6`) with the kernel's process accounting on and in a cpuacct
cgroup of its own, then prints the user and system time of every process it started, summed
by process name, and for a ctest run the same summed by the test process (the child of ctest)
each descends from. Servers that detach from their parent (PostgreSQL, the FTP and SMTP
servers, Xvfb) are counted too: the cgroup's members are sampled while COMMAND runs and a
sampled process counts with all its descendants. Needs root (acct(2), cgroups). DIR keeps the
accounting file (acct) and the report (report.txt).
"""
import collections
import ctypes
import os
import struct
import subprocess
import sys
import threading
import time

RECORD = struct.Struct('<BBHIIIIIIfHHHHHHHH16s')  # struct acct_v3
HZ = 100.0  # AHZ: acct's clock ticks


def comp(v):
    """A comp_t (13-bit mantissa, 3-bit base-8 exponent) as an integer."""
    return (v & 0x1fff) << (3 * (v >> 13))


def acct(path):
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.acct(path.encode() if path else None) != 0:
        raise OSError(ctypes.get_errno(), 'acct(2) failed (root only)')


def cgroup_dir(name):
    for base in ('/sys/fs/cgroup/cpuacct', '/sys/fs/cgroup'):
        if os.path.isdir(base) and os.access(base, os.W_OK):
            d = os.path.join(base, name)
            os.makedirs(d, exist_ok=True)
            return d
    raise OSError('no writable cgroup hierarchy')


def cgroup_cpu(d):
    """(user, system) seconds of the cgroup, v1 cpuacct.stat or v2 cpu.stat."""
    try:
        with open(os.path.join(d, 'cpuacct.stat')) as f:
            v = dict(line.split() for line in f)
        return int(v['user']) / HZ, int(v['system']) / HZ
    except FileNotFoundError:
        with open(os.path.join(d, 'cpu.stat')) as f:
            v = dict(line.split() for line in f)
        return int(v['user_usec']) / 1e6, int(v['system_usec']) / 1e6


def read_records(path):
    with open(path, 'rb') as f:
        data = f.read()
    out = []
    for i in range(0, len(data) - RECORD.size + 1, RECORD.size):
        f = RECORD.unpack_from(data, i)
        out.append(dict(pid=f[6], ppid=f[7], start=f[8], end=f[8] + f[9] / HZ,
                        cpu=(comp(f[10]) + comp(f[11])) / HZ, user=comp(f[10]) / HZ,
                        system=comp(f[11]) / HZ, name=f[18].split(b'\0')[0].decode(errors='replace')))
    return out


def report(records, root, sampled, out):
    by_pid = collections.defaultdict(list)
    for r in records:
        by_pid[r['pid']].append(r)

    def parent(r):
        # A pid is reused over a long run: the parent is the process of that pid alive at the start.
        for p in by_pid.get(r['ppid'], ()):
            if p['start'] - 1 <= r['start'] <= p['end'] + 1:
                return p
        return None

    chains = {}

    def chain(r):
        """The process's ancestors up to the command or a sampled process, or None."""
        key = id(r)
        if key not in chains:
            chains[key] = None
            if r['pid'] == root:
                chains[key] = [r]
            else:
                p = parent(r)
                up = chain(p) if p is not None else None
                if up is not None:
                    chains[key] = up + [r]
                elif (r['pid'], int(r['start'])) in sampled:
                    chains[key] = [r]
        return chains[key]

    sys.setrecursionlimit(10000)
    mine = [(r, c) for r in records for c in [chain(r)] if c is not None]
    user = sum(r['user'] for r, _ in mine)
    system = sum(r['system'] for r, _ in mine)
    print(f'{len(mine)} processes: {user:.1f} s user + {system:.1f} s system = '
          f'{(user + system) / 60:.2f} CPU-minutes', file=out)
    names = collections.defaultdict(lambda: [0, 0.0, 0.0])
    for r, _ in mine:
        n = names[r['name']]
        n[0] += 1
        n[1] += r['user']
        n[2] += r['system']
    print('\nby process name: count, user s, system s, ms a process', file=out)
    for k, (n, u, s) in sorted(names.items(), key=lambda kv: -(kv[1][1] + kv[1][2]))[:40]:
        print(f'  {k:16s} {n:6d} {u:8.1f} {s:8.1f} {1000 * (u + s) / n:8.1f}', file=out)
    ctest = [r for r, c in mine if r['pid'] == root and len(c) == 1]
    if not ctest:
        return
    tests = collections.defaultdict(lambda: [0, 0.0, 0.0])
    for r, c in mine:
        if len(c) >= 2 and c[0] is ctest[0]:
            t = tests[c[1]['name']]
            t[1] += r['cpu']
            if len(c) == 2:
                t[0] += 1
                t[2] += r['cpu']
    print('\nby test process (named as it ended): tests, CPU s with what it ran, its own CPU s, '
          'ms a test with what it ran', file=out)
    for k, (n, a, o) in sorted(tests.items(), key=lambda kv: -kv[1][1])[:40]:
        print(f'  {k:16s} {n:6d} {a:8.1f} {o:8.1f} {1000 * a / max(n, 1):8.1f}', file=out)


def main():
    if len(sys.argv) < 4 or sys.argv[2] != '--':
        sys.exit(__doc__)
    outdir = os.path.abspath(sys.argv[1])
    os.makedirs(outdir, exist_ok=True)
    accounting = os.path.join(outdir, 'acct')
    open(accounting, 'wb').close()
    cg = cgroup_dir(f'cpu_of_run.{os.getpid()}')
    procs = os.path.join(cg, 'cgroup.procs')
    sampled = set()
    done = threading.Event()

    def sample():
        # The members of the cgroup with their start time (the accounting record's btime).
        boot = time.time() - float(open('/proc/uptime').read().split()[0])
        tick = os.sysconf('SC_CLK_TCK')
        while not done.wait(0.5):
            try:
                pids = [int(p) for p in open(procs).read().split()]
            except OSError:
                continue
            for p in pids:
                try:
                    st = open(f'/proc/{p}/stat').read().rsplit(')', 1)[1].split()
                except OSError:
                    continue
                sampled.add((p, int(boot + int(st[19]) / tick)))
                sampled.add((p, int(boot + int(st[19]) / tick) - 1))
                sampled.add((p, int(boot + int(st[19]) / tick) + 1))

    acct(accounting)
    sampler = threading.Thread(target=sample, daemon=True)
    sampler.start()
    started = time.time()
    try:
        child = subprocess.Popen(sys.argv[3:], preexec_fn=lambda: open(procs, 'w').write(str(os.getpid())))
        rc = child.wait()
    finally:
        done.set()
        acct(None)
    wall = time.time() - started
    time.sleep(0.5)
    cu, cs = cgroup_cpu(cg)
    with open(os.path.join(outdir, 'report.txt'), 'w') as out:
        print(f'{" ".join(sys.argv[3:])}: exit {rc}, {wall:.0f} s wall, load average '
              f'{open("/proc/loadavg").read().split()[1]} (5 min) at the end', file=out)
        print(f'cgroup: {cu:.1f} s user + {cs:.1f} s system = {(cu + cs) / 60:.2f} CPU-minutes', file=out)
        report(read_records(accounting), child.pid, sampled, out)
    print(open(os.path.join(outdir, 'report.txt')).read(), end='')
    try:
        os.rmdir(cg)
    except OSError:
        pass
    sys.exit(rc)


if __name__ == '__main__':
    main()
