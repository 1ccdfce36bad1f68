-- Transport companies and lines; the worker's vouchers per day and the voucher rows of a month.
CREATE TABLE etr (
  etremp  INTEGER NOT NULL,
  etrcod  INTEGER NOT NULL,
  etrlin  INTEGER NOT NULL,
  etrmac  DATE NOT NULL,
  etrnom  VARCHAR(30),
  etrsub  INTEGER DEFAULT 0 NOT NULL,
  etriti  VARCHAR(25),
  etrvpa  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  -- Kept with the company's lines and copied with them to another establishment.
  etrtre  INTEGER DEFAULT 0 NOT NULL,
  etrcre  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_ETR PRIMARY KEY (ETREMP, ETRCOD, ETRLIN, ETRMAC)
);
