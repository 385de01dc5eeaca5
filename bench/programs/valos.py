# Real-arithmetic series: Leibniz pi, sum of 1/i^2, harmonic sum and a
# growing recurrence, printed four times with two decimals.
sor = input()
print(sor)
n = int(sor)
el = n // 4
p = 0.0
q = 0.0
h = 0.0
e = 1.0
for i in range(1, n + 1):
    if i % 2 == 1:
        p = p + 4 / (2 * i - 1)
    else:
        p = p - 4 / (2 * i - 1)
    q = q + 1 / (i * 1.0 * i)
    h = h + 1.0 / i
    e = e * 1.0000001 + 0.25 / (i + 3)
    if i % el == 0:
        print(f"{p:.2f} {q:.2f} {h:.2f} {e:.2f}")
