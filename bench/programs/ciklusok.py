# Nested integer loops: the sum of I*J over I, J in 1..N modulo 1000000007.
sor = input()
print(sor)
n = int(sor)
s = 0
for i in range(1, n + 1):
    for j in range(1, n + 1):
        s = (s + i * j) % 1000000007
print(s)
