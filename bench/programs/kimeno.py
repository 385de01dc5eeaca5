# Procedures with output parameters called in a loop (their results come
# back as a tuple).
def oszt(x, y):
    return x // y, x % y


def minmax(x, y):
    if x < y:
        return x, y
    return y, x


sor = input()
print(sor)
r = int(sor)
s = 0
for k in range(1, r + 1):
    h, m = oszt(k, 7)
    s = (s + h * m) % 1000000
    a, b = minmax(k % 13, k % 17)
    s = (s + b - a) % 1000000
print(s)
