# A recursive function whose activation owns a 300-element array and uses one
# element of it, R calls of depth 12..16.
def lepcso(k):
    w = [0] * 301  # index 0 unused
    w[k] = k * k
    if k < 3:
        r = w[k]
    else:
        r = lepcso(k - 1) + lepcso(k - 2)
        r = (r + w[k]) % 1000
    return r


sor = input()
print(sor)
rr = int(sor)
s = 0
n = 0
for k in range(1, rr + 1):
    n = lepcso(12 + k % 5)
    s = (s + n) % 1000000
print(f"{n} {s}")
