# Procedures with an input, an input-output and an output array parameter,
# and a function with an input array parameter, called R times each.
def feltolt(u, d, v):
    for i in range(1, 301):
        v[i] = u[i] + d


def novel(w, d):
    for i in range(1, 301, d % 7 + 1):
        w[i] = w[i] * 2


def osszeg(x):
    t = 0
    for i in range(1, 301, 3):
        t = t + x[i]
    return t


sor = input()
print(sor)
r = int(sor)
a = [0] * 301  # index 0 unused
b = [0] * 301
for i in range(1, 301):
    a[i] = i
s = 0
for k in range(1, r + 1):
    feltolt(a, k, b)
    novel(b, k)
    s = (s + osszeg(b)) % 1000000
print(f"{s} {b[1]} {b[300]}")
