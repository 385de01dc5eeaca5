-- String building and scanning: append CHR, cut the front with COPY, compare
-- the first and last characters, and every fifth step count "AB" pairs.
local sor = io.read("l")
print(sor)
local r = math.tointeger(tonumber(sor))
local s = ""
local n = 0
local c = 0
for i = 1, r do
  s = s .. string.char(65 + (i % 26) * (i % 26) % 26)
  if #s > 60 then
    s = s:sub(3)
  end
  if s:sub(1, 1) < s:sub(-1) then
    n = n + 1
  end
  if i % 5 == 0 then
    for j = 1, #s do
      if s:sub(j, j + 1) == "AB" then
        c = c + 1
      end
    end
  end
end
print(n .. " " .. c .. " " .. s)
