# Bubble sort of a 300-element integer array, refilled and sorted R times.
sor = input()
print(sor)
r = int(sor)
s = 0
t = [0] * 301  # index 0 unused, as the pseudocode counts from 1
for k in range(1, r + 1):
    for i in range(1, 301):
        t[i] = (i * 7919 + k) % 1009
    for i in range(1, 300):
        for j in range(1, 301 - i):
            if t[j] > t[j + 1]:
                x = t[j]
                t[j] = t[j + 1]
                t[j + 1] = x
    s = (s + t[1] + t[150] * 3 + t[300] * 7) % 1000000
print(f"{t[1]} {t[150]} {t[300]} {s}")
