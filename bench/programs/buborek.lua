-- Bubble sort of a 300-element integer array, refilled and sorted R times.
local sor = io.read("l")
print(sor)
local r = math.tointeger(tonumber(sor))
local s = 0
local t = {}
for i = 1, 300 do t[i] = 0 end
for k = 1, r do
  for i = 1, 300 do
    t[i] = (i * 7919 + k) % 1009
  end
  for i = 1, 299 do
    for j = 1, 300 - i do
      if t[j] > t[j + 1] then
        local x = t[j]
        t[j] = t[j + 1]
        t[j + 1] = x
      end
    end
  end
  s = (s + t[1] + t[150] * 3 + t[300] * 7) % 1000000
end
print(t[1] .. " " .. t[150] .. " " .. t[300] .. " " .. s)
