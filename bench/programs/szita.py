# Sieve of Eratosthenes over a 300-element logical array, repeated R times.
sor = input()
print(sor)
r = int(sor)
s = 0
d = 0
p = [False] * 301  # index 0 unused
for k in range(1, r + 1):
    for i in range(1, 301):
        p[i] = True
    p[1] = False
    i = 2
    while i * i <= 300:
        if p[i]:
            j = i * i
            while j <= 300:
                p[j] = False
                j = j + i
        i = i + 1
    d = 0
    for i in range(1, 301):
        if p[i]:
            d = d + 1
    s = s + d + k % 2
print(f"{d} {s}")
