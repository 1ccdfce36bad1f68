-- The payroll summary lines: the calculated pay items and the three totals (codes 1 to 9005) of an
-- establishment per month, kind of calculation, level of its cost-centre plan, social-security regime
-- (funrpp) and account of that level; an account takes the items of every account below it. A view over
-- cal, so the lines are current after every write of the calculation and of the financial record.
-- rfpqtd counts the workers with the item, rfphrs sums its hours and rfpdia its quantities.
CREATE VIEW rfp (rfpemp, rfpmac, rfpesp, rfpniv, rfprpp, rfpccc, rfppro, rfpnom, rfpval, rfpqtd, rfphrs, rfpdia)
AS
SELECT c.calemp, c.calmac, c.calesp, p.pccniv, c.funrpp, p.pcccta, c.calpro,
       CAST(COALESCE(NULLIF(TRIM(r.pronom), ''), MAX(c.calnom)) AS VARCHAR(50)),
       SUM(c.calval), COUNT(DISTINCT c.calcod), SUM(c.calhrs), SUM(c.calqtd)
FROM cal c
JOIN emp e ON e.empcod = c.calemp
JOIN pcc p ON p.pccemp = e.emppcc AND TRIM(COALESCE(p.pcccta, '')) <> '' AND c.calccc STARTING WITH p.pcccta
LEFT JOIN pro r ON r.empreg = e.empreg AND r.procod = c.calpro
WHERE c.calpro BETWEEN 1 AND 9005
GROUP BY c.calemp, c.calmac, c.calesp, p.pccniv, c.funrpp, p.pcccta, c.calpro, r.pronom;
