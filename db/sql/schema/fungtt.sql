-- The workers of one cost-centre account for the report of workers by centre: one row per person (CPF)
-- and account, the salaries and the month's earnings of the person's registrations added. Kept per
-- connection: each workstation lists its own rows.
CREATE GLOBAL TEMPORARY TABLE fungtt (
  funemp  INTEGER,
  funcod  INTEGER,
  funnom  VARCHAR(50),
  funsal  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  funadm  DATE,
  funcao  VARCHAR(40),
  ncausa  VARCHAR(40),
  funmat  VARCHAR(10),
  emppcc  VARCHAR(30),
  functa  VARCHAR(30) NOT NULL,
  funpis  VARCHAR(11),
  funcpf  VARCHAR(11) NOT NULL,
  totsal  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  resafa  DATE,
  CONSTRAINT pk_fungtt PRIMARY KEY (funcpf, functa)
) ON COMMIT PRESERVE ROWS;
