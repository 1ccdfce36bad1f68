-- Accounts of the accounting export: per establishment (kinds 0 and 2) or cost centre (1 and 3).
CREATE TABLE lcp (
  lcpemp  INTEGER NOT NULL,
  lcptip  INTEGER NOT NULL,
  lcppcc  INTEGER NOT NULL,
  lcpcta  VARCHAR(30) NOT NULL,
  procod  INTEGER NOT NULL,
  pronom  VARCHAR(40),
  procde  VARCHAR(30),
  proccr  VARCHAR(30),
  prohpd  INTEGER DEFAULT 0 NOT NULL,
  prohpc  INTEGER DEFAULT 0 NOT NULL,
  prodhd  VARCHAR(60),
  prodhc  VARCHAR(60),
  protde  INTEGER DEFAULT 0 NOT NULL,
  protcr  INTEGER DEFAULT 0 NOT NULL,
  proccd  VARCHAR(30),
  proccc  VARCHAR(30),
  CONSTRAINT pk_lcp PRIMARY KEY (lcpemp, lcptip, lcppcc, lcpcta, procod)
);
