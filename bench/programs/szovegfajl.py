# A text file of N lines written, then read back line by line.
sor = input()
print(sor)
n = int(sor)
with open("bench_sorok.txt", "w", newline="") as f:
    for i in range(1, n + 1):
        f.write(f"sor {i} {i * 3}\r\n")
d = 0
h = 0
with open("bench_sorok.txt", "r", newline="") as f:
    for s in f:
        d = d + 1
        h = (h + len(s.rstrip("\r\n"))) % 1000000
print(f"{d} {h}")
