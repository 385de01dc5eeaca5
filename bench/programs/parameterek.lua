-- Procedures with an input, an input-output and an output array parameter,
-- and a function with an input array parameter, called R times each.
local function feltolt(u, d, v)
  for i = 1, 300 do
    v[i] = u[i] + d
  end
end

local function novel(w, d)
  for i = 1, 300, d % 7 + 1 do
    w[i] = w[i] * 2
  end
end

local function osszeg(x)
  local t = 0
  for i = 1, 300, 3 do
    t = t + x[i]
  end
  return t
end

local sor = io.read("l")
print(sor)
local r = math.tointeger(tonumber(sor))
local a, b = {}, {}
for i = 1, 300 do a[i] = i; b[i] = 0 end
local s = 0
for k = 1, r do
  feltolt(a, k, b)
  novel(b, k)
  s = (s + osszeg(b)) % 1000000
end
print(s .. " " .. b[1] .. " " .. b[300])
