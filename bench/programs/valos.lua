-- Real-arithmetic series: Leibniz pi, sum of 1/i^2, harmonic sum and a
-- growing recurrence, printed four times with two decimals.
local sor = io.read("l")
print(sor)
local n = math.tointeger(tonumber(sor))
local el = n // 4
local p, q, h, e = 0.0, 0.0, 0.0, 1.0
for i = 1, n do
  if i % 2 == 1 then
    p = p + 4 / (2 * i - 1)
  else
    p = p - 4 / (2 * i - 1)
  end
  q = q + 1 / (i * 1.0 * i)
  h = h + 1.0 / i
  e = e * 1.0000001 + 0.25 / (i + 3)
  if i % el == 0 then
    print(string.format("%.2f %.2f %.2f %.2f", p, q, h, e))
  end
end
