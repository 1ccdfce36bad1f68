-- The national occupation classification: the full code, its two parts as the search shows them and
-- the occupation's name. A new database holds none.
CREATE TABLE cbo (
  codigo  VARCHAR(6) NOT NULL,
  cbocod  VARCHAR(4),
  cbocro  VARCHAR(2),
  cbonom  VARCHAR(200),
  CONSTRAINT pk_cbo PRIMARY KEY (codigo)
);
