# String building and scanning: append CHR, cut the front with COPY, compare
# the first and last characters, and every fifth step count "AB" pairs.
sor = input()
print(sor)
r = int(sor)
s = ""
n = 0
c = 0
for i in range(1, r + 1):
    s = s + chr(65 + (i % 26) * (i % 26) % 26)
    if len(s) > 60:
        s = s[2:]
    if s[0] < s[-1]:
        n = n + 1
    if i % 5 == 0:
        for j in range(1, len(s) + 1):
            if s[j - 1:j + 1] == "AB":
                c = c + 1
print(f"{n} {c} {s}")
