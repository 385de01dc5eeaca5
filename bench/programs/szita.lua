-- Sieve of Eratosthenes over a 300-element logical array, repeated R times.
local sor = io.read("l")
print(sor)
local r = math.tointeger(tonumber(sor))
local s = 0
local d = 0
local p = {}
for k = 1, r do
  for i = 1, 300 do
    p[i] = true
  end
  p[1] = false
  local i = 2
  while i * i <= 300 do
    if p[i] then
      local j = i * i
      while j <= 300 do
        p[j] = false
        j = j + i
      end
    end
    i = i + 1
  end
  d = 0
  for i2 = 1, 300 do
    if p[i2] then
      d = d + 1
    end
  end
  s = s + d + k % 2
end
print(d .. " " .. s)
