# The string functions STR, VAL, COPY and LENGTH in a loop.
sor = input()
print(sor)
r = int(sor)
s = 0
for k in range(1, r + 1):
    t = str(k * 37)
    u = t[1:4]
    if len(u) > 0:
        s = (s + int(u)) % 1000000
    u = (t + t)[len(t) - 1:len(t) + 1]
    s = (s + int(u) + len(t)) % 1000000
print(s)
