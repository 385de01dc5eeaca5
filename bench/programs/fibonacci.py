# Recursive Fibonacci through an own function, R calls of depth 15..20.
def fib(k):
    if k < 3:
        r = 1
    else:
        r = fib(k - 1) + fib(k - 2)
    return r


sor = input()
print(sor)
rr = int(sor)
s = 0
n = 0
for k in range(1, rr + 1):
    n = fib(15 + k % 6)
    s = s + n
print(f"{n} {s}")
